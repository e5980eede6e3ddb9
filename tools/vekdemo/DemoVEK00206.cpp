// The position steps' data set: digit species standing for the letter species, an execution
// with a variant, moisture "00" for a company that keys no moisture, a dimension register with
// several thicknesses and widths a product, and package types and packaging in two languages.
#include "records/MOF/MOF_DATA.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "tools/vekdemo/DemoSupport.h"
#include "tools/vekdemo/DemoWorkstation.h"

namespace vek::demo {

bool WriteProductSteps(QString* error) {
  const QString c = kDemoCompany;
  const QList<QByteArray> species = {
      CodeRecord(kSpeciesCodeRecordLength, {{1, c + "1"}, {5, "TALL"}, {125, "F"}, {127, "J"}}),
      CodeRecord(kSpeciesCodeRecordLength, {{1, c + "2"}, {5, "GRAN"}, {125, "G"}, {127, "N"}})};
  const QList<QByteArray> executions = {
      CodeRecord(kExecutionCodeRecordLength, {{1, c + "FLIS14"}, {85, "LIST HYVLAD"}, {450, "J"}})};
  const QList<QByteArray> variants = {CodeRecord(kVariantCodeRecordLength, {{1, c + "14"}, {6, "LISTVERK"}})};
  const QList<QByteArray> moistures = {CodeRecord(kMoistureCodeRecordLength, {{1, c + "00"}, {21, "OTORKAT"}})};
  // Product (species, quality, execution), thickness and width of the key, nominal sizes.
  const struct {
    const char* product;
    const char* thickness;
    const char* width;
    const char* nominal;
  } dimensions[] = {
      {"F0200100", "00022", "00095", " 22.0 95.0"}, {"F0200100", "00022", "00120", " 22.0120.0"},
      {"F0200100", "00022", "00145", " 22.0145.0"}, {"F0200100", "00045", "00120", " 45.0120.0"},
      {"F0200100", "00045", "00145", " 45.0145.0"}, {"F0200100", "00045", "00170", " 45.0170.0"},
      {"F0200100", "00050", "00100", " 50.0100.0"}, {"F0200100", "00050", "00125", " 50.0125.0"},
      {"F02PAN12", "00019", "00095", " 22.0100.0"}, {"F02PAN12", "00019", "00120", " 22.0125.0"},
      {"F02LIS14", "00015", "00045", " 16.0 50.0"}, {"G0400100", "00045", "00125", " 45.0125.0"},
      {"G0400100", "00050", "00125", " 50.0125.0"}, {"G0400100", "00050", "00150", " 50.0150.0"},
  };
  QList<QByteArray> register_;
  for (const auto& d : dimensions)
    register_ << CodeRecord(kDimensionRecordLength, {{1, c + d.product + d.thickness + d.width},
                                                     {42, d.nominal},
                                                     {132, QString(kDemoSignature) + "20221001"}});
  // Package types and packaging of the packaging step, in Swedish (0) and English (2).
  QList<QByteArray> packaging;
  const struct {
    const char* key;
    const char* name;
  } codes[] = {{"PT0A", "PALL"},      {"PT0B", "BUNT"},       {"PE0P", "PLAST"},  {"PE0W", "PAPPER"},
               {"BE0S", "STÅLBAND"},      {"BE0P", "PLASTBAND"},  {"PT2A", "PALLET"}, {"PT2B", "BUNDLE"},
               {"PE2P", "PLASTIC"},   {"PE2W", "PAPER"},      {"BE2S", "STEEL STRAP"}};
  for (const auto& code : codes)
    packaging << CodeRecord(kShippingCodeRecordLength, {{1, code.key}, {17, U(code.name)}});
  return LoadMissing("\\MOF\\MOF-DATA.BTR", kShippingCodeKeyLength, packaging, error) &&
         LoadMissing("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeKeyLength, species, error) &&
         LoadMissing("\\WUT\\WUT-UFKD.BTR", kExecutionCodeKeyLength, executions, error) &&
         LoadMissing("\\WUT\\WUT-VAKD.BTR", kVariantCodeKeyLength, variants, error) &&
         LoadMissing("\\WUT\\WUT-FTKD.BTR", kMoistureCodeKeyLength, moistures, error) &&
         LoadMissing("\\WUT\\WUT-DSNA.BTR", kDimensionKeyLength, register_, error);
}

}  // namespace vek::demo
