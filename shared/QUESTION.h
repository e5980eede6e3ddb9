#pragma once
// Yes/no questions: the create and delete questions of the registration programs and any
// other question, asked on the question form QTFORM. Each call returns when the question has
// been answered; the caller then reads Question().answer: 6 [Ja], 7 [Nej], 2 [STÄNG].
#include <QString>

namespace vek {

// The question of this program (one at a time); its text is the frame's last message text.
struct QuestionState {
  short buttonLayout = 0;   // 0 [Ja] [Nej]; 1 also [STÄNG]; above 1 counts as 1
  short defaultButton = 1;  // 1 [Ja], 2 [Nej], 3 [STÄNG]: focus and status band colour
  short answer = 0;         // 0 while open; 6, 7 or 2 once answered
};

QuestionState& Question();

// "Skall DATA-posten '<key without blanks>' skapas NY till <word>-registret?", [Ja] default.
void QUESTION_AskCreate(const QString& key, const QString& registerWord);
// "Skall DATA-posten '<key without blanks>' tas BORT från <word>-registret?", [Nej] default.
void QUESTION_AskDelete(const QString& key, const QString& registerWord);
// Shows the question on the question form and waits for the answer; the status line comes
// back afterwards.
void QUESTION_Ask(const QString& text, short buttonLayout, short defaultButton);

}  // namespace vek
