#pragma once
// Every wait for the user goes through here: the message form, the question and information
// forms, the question boxes.
// In scripted mode (tests, headless runs) nothing waits for a person: each dialog takes
// its answer from the script (a handler, else the queue, else the dialog's default) and
// is recorded, so a test reads what was shown and never blocks on a window.
#include <QList>
#include <QString>
#include <functional>

namespace vek {

enum class DialogKind { Message, Box, Question, Information, Timed };

struct ShownDialog {
  DialogKind kind = DialogKind::Message;
  QString title;
  QString text;
  int level = 0;            // message level 1-4 (message form only)
  bool abortShown = false;  // [AvBryt] offered (message form, level 4)
  bool closeShown = false;  // [STÄNG] offered beside [Ja] and [Nej] (question form)
  int defaultAnswer = 0;    // the answer of the button that has the focus
  int widthTwips = 0;       // the form's size as laid out
  int heightTwips = 0;
  int seconds = 0;           // how long a timed message stays up (counting down to 0)
  int answer = 0;
};

namespace dialogs {

// Message form answers (the message answer of the frame).
constexpr int kClose = 0;  // [STÄNG]
constexpr int kAbort = 1;  // [AvBryt]
// Message box answers.
constexpr int kOk = 1;
constexpr int kYes = 6;
constexpr int kNo = 7;
// [STÄNG] on the question form.
constexpr int kCancel = 2;

void SetScripted(bool on);
bool Scripted();
// Answer for the next dialog that asks.
void PushAnswer(int answer);
// Called for each dialog before the queue; return -1 to fall through to the queue.
void SetHandler(std::function<int(const ShownDialog&)> handler);
// Everything shown since the last Clear().
const QList<ShownDialog>& Shown();
void Clear();  // forgets shown dialogs, queued answers and the handler

// Scripted mode: records the dialog and gives its answer.
int Take(ShownDialog dialog, int defaultAnswer);

}  // namespace dialogs

enum class BoxIcon { Warning, Error, Information, Question };
enum class BoxButtons { Ok, YesNo };

// A plain message box (title, icon, buttons); returns kOk, kYes or kNo.
int MessageBox(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons,
               int defaultAnswer);

}  // namespace vek
