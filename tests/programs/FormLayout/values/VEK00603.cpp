#include "records/DUQ/DUQ_GRPP.h"
#include "records/QEM/QEM_FTAP.h"
#include "records/QEM/QEM_FTHD.h"
#include "tests/programs/FormLayout/values/InvoiceRows.h"

namespace vek::test {

FormValues WidestValues(const QString&) {
  using A = InvoiceArticleLineRecord;
  const auto line = [](QString A::*field) { return Width(QEM_FTAP_Unpack, QemFtap, field); };
  // The head's amounts as stored and written back: a minus position and ten whole digits.
  const QString stored = Amount(10, 2);
  return InvoiceHeadRows() + FormValues{
      {"LblVolym(1)", Figure(6, 1)},
      {"LblVolym(2)", Figure(6, 1)},
      {"LblBlpp(1)", stored},
      {"LblBlpp(2)", Figure(11, 2)},
      {"LblBlpp(3)", stored},
      // the line's position as keyed or chosen from the list
      {"TxtNmmr", Digits(line(&A::lineNumber))},
      // a listed line: position, kind (A, E or F), article name and amount
      {"CboNmmr", Digits(line(&A::lineNumber)) + " " + Ws(line(&A::lineKind)) + " " + Ns(line(&A::articleName)) + " " +
                      Amount(10, 2)},
      // the article group's name cut to ten, the article's to 24
      {"LblGnamn", Ns(std::min(Width(DUQ_GRPP_Unpack, DuqGrpp, &ArticleGroupRecord::name), 10))},
      {"LblAnamn", Ns(std::min(line(&A::articleName), 24))},
      {"LblDmkod", Digits(line(&A::decimalCode))},
      {"LblEhkod", Ws(line(&A::unitCode))},
      {"LblTpkod", Ws(line(&A::articleType))},
      // the keyed fields hold what is keyed up to their length, and the line's values
      {"TxtEgap", Amount(5, 2)},
      {"TxtEhat", Digits(14)},
      {"TxtRbtt", Digits(line(&A::discountPercent))},
      {"TxtBlpp", Digits(14)},
      // never shown: they carry the line's article, price unit and prices between the steps
      {"TxtAgrp", Band()},
      {"TxtAtkl", Band()},
      {"TxtPpat", Band()},
      {"TxtUlap", Band()},
      {"TxtLfat", Band()},
      {"LblTrans", PositionCount()},
      // the list's lines, at most 1000
      {"LblIndex", Digits(4)},
      {"LblAntal", PositionCount()},
  };
}

}  // namespace vek::test
