#pragma once
// What the packaging step and the quantity-and-price step (VEK00209 includes this header) share:
// the position they receive from the step before, shown on the same head fields, and the
// fields set from code without their handlers running. Header only, as each program is built
// from its own folder.
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include "frame/FrameState.h"
#include "platform/FixedText.h"
#include "shared/ContractChain.h"

namespace vek::positionstep {

// The contract position and its product as the hand-over record brings them.
struct Received {
  QString contract, callOff, position;
  QString species, quality, execution, moisture, dimension;
  QString quantityUnit, priceUnit, decimals;

  // The product codes, with the dimension, and the units as the hand-over texts carry them.
  QString Codes() const { return Fit(species, 1) + Fit(quality, 2) + Fit(execution, 5) + Fit(moisture, 2); }
  QString ProductText() const { return Codes() + dimension; }
  QString UnitsText() const { return quantityUnit + priceUnit + decimals; }
};

inline Received ReadReceived() {
  Received r;
  r.contract = Fit(chain::Contract(), 6);
  r.callOff = Fit(chain::CallOff(), 3);
  r.position = Fit(chain::Position(), 3);
  r.species = Fit(chain::Species(), 1);
  r.quality = Fit(chain::Quality(), 2);
  r.execution = Fit(chain::Execution(), 5);
  r.moisture = Fit(chain::Moisture(), 2);
  r.dimension = Fit(chain::Dimension(), 10);
  const QString units = chain::Units();
  r.quantityUnit = Cut(units, 1, 2);
  r.priceUnit = Cut(units, 3, 2);
  r.decimals = Cut(units, 5, 1);
  return r;
}

// The received codes on the form's head fields, which both steps name alike.
template <class Form>
void ShowReceived(Form& form, const Received& r) {
  form.LblKtnmr->setText(r.contract);
  form.LblKpnmr->setText(r.position);
  form.LblArnmr->setText(r.callOff);
  form.LblTskod->setText(r.species);
  form.LblKtkod->setText(r.quality);
  form.LblUfkod->setText(r.execution);
  form.LblFtkod->setText(r.moisture);
  form.LblEhkod->setText(r.quantityUnit);
  form.LblPrkod->setText(r.priceUnit);
  form.LblDmkod->setText(r.decimals);
}

// A text set with the focus handlers held off, so that setting it starts no entry.
inline void SetLocked(QLineEdit* field, const QString& text) {
  FrameState& f = Frame();
  const short lock = f.focusTextLock;
  f.focusTextLock = 1;
  field->setText(text);
  f.focusTextLock = lock;
}

}  // namespace vek::positionstep
