// The forms' style: command buttons and group frames keep showing their own colours and
// states through the plain bevels, and the scroll arrows point their way.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include "frame/Colors.h"
#include "frame/FormStyle.h"
#include "tests/support/FrameFixture.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::TestForm;

using FormStyleTest = FrameTest;

// Each call renders the whole widget anew and reads one pixel in the widget's own coordinates, so
// the last column is width - 1.
QRgb At(QWidget* w, int x, int y) { return w->grab().toImage().pixel(x, y); }
QRgb Rgb(quint32 bgr) { return VbColor(bgr).rgb(); }

TEST_F(FormStyleTest, AFormMakesItTheApplicationsStyleOnce) {
  TestForm first;
  QStyle* style = QApplication::style();
  EXPECT_NE(dynamic_cast<FormStyle*>(style), nullptr);
  TestForm second;
  // Compared by address: a second form that installed a new style of the same class would fail
  // here.
  EXPECT_EQ(QApplication::style(), style);
}

TEST_F(FormStyleTest, AButtonShowsItsColourAndItsStateInTheBevel) {
  TestForm form;
  struct Case {
    const char* what;
    quint32 back;
    bool enabled;
    bool down;
  };
  const Case cases[] = {
      {"a light yellow key", color::kLightYellow, true, false},
      {"a grey key switched off", color::kGrey, false, false},
      {"a key held down", color::kLightYellow, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh button for each case, deleted at the end, so an enabled or down state cannot carry
    // over to the next.
    auto* b = new QPushButton(&form);
    SetTwipsGeometry(b, 600, 600, 1500, 600);
    SetBackColor(b, c.back);
    b->setEnabled(c.enabled);
    b->setDown(c.down);
    const QPalette& p = b->palette();
    const int right = b->width() - 1, bottom = b->height() - 1;
    // Four pixels in from the corners lies inside the bevel lines, where the button's own colour
    // must show even when it is switched off.
    EXPECT_EQ(At(b, 4, 4), Rgb(c.back));
    EXPECT_EQ(At(b, right - 4, bottom - 4), Rgb(c.back));
    // Taken after setEnabled, because a disabled widget's palette answers with its disabled
    // colours.
    const QRgb light = p.color(QPalette::Light).rgb(), shadow = p.color(QPalette::Shadow).rgb();
    // Held down, the bevel swaps its edges: shadow at the top left and light at the bottom right.
    EXPECT_EQ(At(b, 0, 0), c.down ? shadow : light);
    EXPECT_EQ(At(b, right, bottom), c.down ? light : shadow);
    delete b;
  }
}

TEST_F(FormStyleTest, AGroupFrameIsAnEtchedLineAroundItsColour) {
  TestForm form;
  auto* box = new QGroupBox(&form);
  SetTwipsGeometry(box, 600, 600, 3000, 2000);
  SetBackColor(box, color::kSilver);
  const QPalette& p = box->palette();
  const int right = box->width() - 1, bottom = box->height() - 1;
  // The etched line is two pixels wide, dark then light from left to right on both sides, so the
  // right edge ends in light. Half height keeps clear of the corners.
  EXPECT_EQ(At(box, 0, bottom / 2), p.color(QPalette::Dark).rgb());
  EXPECT_EQ(At(box, 1, bottom / 2), p.color(QPalette::Light).rgb());
  EXPECT_EQ(At(box, right, bottom / 2), p.color(QPalette::Light).rgb());
  EXPECT_EQ(At(box, right - 1, bottom / 2), p.color(QPalette::Dark).rgb());
  EXPECT_EQ(At(box, right / 2, bottom / 2), Rgb(color::kSilver));
}

TEST_F(FormStyleTest, TheArrowsPointUpAndDown) {
  const QImage up = ArrowIcon(true).pixmap(16, 16).toImage();
  const QImage down = ArrowIcon(false).pixmap(16, 16).toImage();
  // The up arrow is narrow at the top and wide at the bottom, the down arrow the other way.
  EXPECT_EQ(up.pixelColor(4, 10).alpha(), 255);
  EXPECT_EQ(up.pixelColor(4, 5).alpha(), 0);
  // The same two points as above with the answers exchanged.
  EXPECT_EQ(down.pixelColor(4, 5).alpha(), 255);
  EXPECT_EQ(down.pixelColor(4, 10).alpha(), 0);
}

}  // namespace
