/*
 * Puts yes/no questions to the user and keeps the program's one question state. The create and
 * delete helpers only build a text and choose the default button; both go through QUESTION_Ask,
 * which stores text and buttons before the form loads, since the form lays itself out from them.
 */
#include "shared/QUESTION.h"

#include <memory>

#include "frame/AUTOMORE.h"
#include "frame/FrameState.h"
#include "records/ProgramRecord.h"
#include "shared/QTFORM.h"

namespace vek {
namespace {

QString WithoutBlanks(QString key) { return key.remove(QChar(' ')); }

}  // namespace

QuestionState& Question() { return ProgramRecord<QuestionState>(); }

void QUESTION_AskCreate(const QString& key, const QString& registerWord) {
  QUESTION_Ask("Skall DATA-posten '" + WithoutBlanks(key) + "' skapas NY till " + registerWord + "-registret?", 0,
               1);
}

void QUESTION_AskDelete(const QString& key, const QString& registerWord) {
  QUESTION_Ask("Skall DATA-posten '" + WithoutBlanks(key) + QString::fromUtf8("' tas BORT från ") + registerWord +
                   "-registret?",
               0, 2);
}

void QUESTION_Ask(const QString& text, short buttonLayout, short defaultButton) {
  FrameState& f = Frame();
  f.lastMessageText = text;
  QuestionState& q = Question();
  q.buttonLayout = buttonLayout;
  q.defaultButton = defaultButton;
  f.idleCounter = 0;
  // Loaded afresh for every question, so each one starts with enabled, coloured buttons.
  auto form = std::make_unique<QTFORM>();
  // Blocks until a button is pressed, so the form can be destroyed when this function ends.
  form->Form_Load();
  AUTOMORE_RestoreStatusLine();
}

}  // namespace vek
