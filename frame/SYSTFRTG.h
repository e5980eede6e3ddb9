#pragma once
// Normalises the company record after every read, so that every program sees only the
// values it knows: switches become J/N, digits fall in their range, and the settings that
// depend on the product-code functions are switched off when the company does not use them.
namespace vek {

// Works on SysFrtg() as unpacked; sets values silently, in a fixed order (later rules read
// what earlier ones left). Fields it does not name keep what was read.
void SYSTFRTG_NormaliseCompany();

}  // namespace vek
