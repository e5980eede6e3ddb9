#pragma once
// The places of the hand-over record in which the contract chain (the contract selection,
// the contract-side specification and the five position steps) passes its state on: contract,
// call-off and position in the parameter, the contract's call-off code in line 3 column 64,
// the position's product in the line-4 text and its units in the line-3 free text. No step
// keeps a file of its own; every other field of the record passes through as received.
#include <QString>
#include <optional>

namespace vek::chain {

// What a step reads from the record received.
QString Contract();      // parameter 1:6
QString CallOff();       // parameter 7:3
QString Position();      // parameter 10:3
QString ProductCodes();  // line-4 text 1:10: species 1, quality 2, execution 5, moisture 2
QString Species();       // line-4 text 1:1
QString Quality();       // 2:2
QString Execution();     // 4:5
QString Moisture();      // 9:2
QString Dimension();     // the last ten characters of the line-4 text: thickness 5 + width 5
QString Units();         // line-3 free text 1:5: quantity unit 2, price unit 2, decimals 1

// The call-off as a step hands it forward: three blanks unless the contract head's call-off
// code is "J", whatever was received.
QString ForwardCallOff(const QString& callOff, const QString& callOffCode);
// Contract 6 + call-off 3 (+ position 3), left-aligned in the 60-character parameter.
QString Parameter(const QString& contract, const QString& callOff, const QString& position = QString());

// One transition: the program to start and what it writes; a place left unset is kept as
// received, an empty text empties it.
struct HandOver {
  QString program;
  std::optional<QString> parameter = std::nullopt;
  std::optional<QString> callOffCode = std::nullopt;  // line 3 column 64
  std::optional<QString> productText = std::nullopt;  // line-4 text
  std::optional<QString> unitsText = std::nullopt;    // line-3 free text
};

// Fills the hand-over record: program to start, system code "VEK", the places given.
void Write(const HandOver& handOver);
// Write, then every channel closed, the program started and this one ended (a failed start
// goes to the frame's stop).
void Go(const HandOver& handOver);

}  // namespace vek::chain
