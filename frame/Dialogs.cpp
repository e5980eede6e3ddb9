/*
 * Gets the answer to a message box either from a script or from a person. In scripted mode
 * MessageBox makes no window: it hands a record to Take, which picks the answer and logs it in the
 * one shared script state. Otherwise it shows a Qt box and keeps calling AUTOMORE_Wait until the
 * box is no longer visible.
 */
#include "frame/Dialogs.h"

#include <QMessageBox>
#include <QPushButton>

#include "frame/AUTOMORE.h"
#include "frame/WaitService.h"

namespace vek {
namespace dialogs {
namespace {
struct Script {
  bool on = false;
  QList<int> queue;
  std::function<int(const ShownDialog&)> handler;
  QList<ShownDialog> shown;
};
Script& S() {
  static Script s;
  return s;
}
}  // namespace

// Switching the mode keeps the queued answers, the handler and the record of shown dialogs.
void SetScripted(bool on) { S().on = on; }
bool Scripted() { return S().on; }
void PushAnswer(int answer) { S().queue.append(answer); }
void SetHandler(std::function<int(const ShownDialog&)> handler) { S().handler = std::move(handler); }
const QList<ShownDialog>& Shown() { return S().shown; }

void Clear() {
  S().queue.clear();
  S().handler = nullptr;
  S().shown.clear();
}

int Take(ShownDialog dialog, int defaultAnswer) {
  int answer = -1;
  if (S().handler) answer = S().handler(dialog);
  // A handler answer of 0 or more leaves the queue untouched; a negative number taken from the
  // queue is used up and gives the default.
  if (answer < 0 && !S().queue.isEmpty()) answer = S().queue.takeFirst();
  if (answer < 0) answer = defaultAnswer;
  dialog.answer = answer;
  S().shown.append(dialog);
  return answer;
}

}  // namespace dialogs

int MessageBox(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons,
               int defaultAnswer) {
  if (dialogs::Scripted()) {
    ShownDialog d;
    d.kind = DialogKind::Box;
    d.title = title;
    d.text = text;
    return dialogs::Take(d, defaultAnswer);
  }
  QMessageBox box;
  box.setWindowTitle(title);
  box.setText(text);
  box.setIcon(icon == BoxIcon::Warning ? QMessageBox::Warning
              : icon == BoxIcon::Error ? QMessageBox::Critical
              : icon == BoxIcon::Question ? QMessageBox::Question
                                          : QMessageBox::Information);
  // Stays null for an OK box, which is how the return below tells the two kinds apart.
  QPushButton* yes = nullptr;
  if (buttons == BoxButtons::Ok) {
    box.addButton("OK", QMessageBox::AcceptRole);
  } else {
    yes = box.addButton("&Ja", QMessageBox::YesRole);
    QPushButton* no = box.addButton("&Nej", QMessageBox::NoRole);
    box.setDefaultButton(defaultAnswer == dialogs::kYes ? yes : no);
  }
  // Waited for through the frame's one wait: the box takes the answer also during a step.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  {
    const LetThrough answering(&box);
    while (box.isVisible()) AUTOMORE_Wait(75);
  }
  if (!yes) return dialogs::kOk;
  // Only a click on the Ja button gives kYes; a box that goes away in another manner counts as
  // kNo.
  return box.clickedButton() == yes ? dialogs::kYes : dialogs::kNo;
}

}  // namespace vek
