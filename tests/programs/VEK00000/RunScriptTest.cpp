// scripts/run on a machine without a display: the demo workstation is built, the menu runs
// under a virtual display and its picture is saved.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RunScriptTest, WithoutADisplayTheMenusPictureIsSavedAndNamed) {
  QTemporaryDir demo;
  ASSERT_TRUE(demo.isValid());
  const QString shot = demo.filePath("meny.png");
  QProcess run;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("QT_QPA_PLATFORM");
  env.insert("VEK_DEMO", demo.filePath("station"));
  env.insert("VEK_SHOT", shot);
  env.insert("VEK_BUILD_DIR", VEK_BUILD_DIR);
  env.insert("VEK_RUN_NO_BUILD", "1");
  run.setProcessEnvironment(env);
  run.setProcessChannelMode(QProcess::MergedChannels);
  run.start(QString(VEK_SOURCE_DIR) + "/scripts/run", {});
  ASSERT_TRUE(run.waitForFinished(120000));
  const QString output = QString::fromUtf8(run.readAll());
  ASSERT_EQ(run.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("Its picture: " + shot)) << output.toStdString();

  const QImage picture(shot);
  ASSERT_FALSE(picture.isNull());
  // The menu drew its form: far from one colour.
  QList<QRgb> colours;
  for (int y = 0; y < picture.height(); y += 16)
    for (int x = 0; x < picture.width(); x += 16)
      if (!colours.contains(picture.pixel(x, y))) colours << picture.pixel(x, y);
  EXPECT_GT(colours.size(), 4);
  // The menu read its hand-over file.
  EXPECT_FALSE(QFile::exists(demo.filePath("station/C/WINNOLT/SYSTEM/LINKAREA.DAT")));
}

}  // namespace
