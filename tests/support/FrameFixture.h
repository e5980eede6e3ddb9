#pragma once
// Base fixture of every frame and program test: a QApplication, a temporary workstation,
// a fresh frame state, scripted message answers, a fixed clock, and a process end that is
// recorded instead of exiting.
#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

#include "frame/Dialogs.h"
#include "frame/MSFORM.h"
#include "frame/MainForm.h"
#include "tests/support/Workstation.h"

namespace vek::test {

// A bare main form for frame tests; its leave button only counts the clicks.
class TestForm : public MainForm {
 public:
  TestForm() : MainForm("VEKTEST", 12000, 9000) {}
  void CmdExit_Click() override { ++exitClicks; }
  using MainForm::CreateIdleTimer;
  using MainForm::CreateNumberPad;
  int exitClicks = 0;
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds a TestForm, makes it the frame's main form and runs the start routine.
  TestForm& StartForm(const QString& versionDate = "2022-10-19");
  // The same with the test's own form (one with the labels a reader fills).
  TestForm& StartForm(std::unique_ptr<TestForm> own, const QString& versionDate = "2022-10-19");
  // Reads the workstation's DISKUNIT.DAT as a program's start does; fails the test if it cannot.
  void ReadSettings();

  // The messages shown so far, in order.
  const QList<ShownDialog>& Shown() const { return dialogs::Shown(); }
  QString LastText() const { return Shown().isEmpty() ? QString() : Shown().last().text; }

  std::unique_ptr<Workstation> ws;
  std::unique_ptr<TestForm> form;
  int ended = 0;  // times the program ended
};

QApplication& App();

// The message form on the screen (inside a dialogs handler), or nullptr.
MSFORM* ShownMessageForm();

// A support report without its closing lines (contact, time, program): what the module said.
QString ReportBody(const ShownDialog& dialog);

}  // namespace vek::test
