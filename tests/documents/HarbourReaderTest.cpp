// The harbours of loading and discharge of a delivery, looked up in the harbour register
// and left in the head texts for the document head and the packing-specification file.
#include <gtest/gtest.h>

#include "documents/PHXA4LFS.h"
#include "documents/QEMLHAMN.h"
#include "frame/LINKAREA.h"
#include "records/NOX/NOX_HAMN.h"
#include "records/QEM/QEM_LSHD.h"
#include "tests/records/RecordText.h"
#include "tests/support/FrameFixture.h"

using namespace vek;
using namespace vek::test;

namespace {

// Runs QEMLHAMN_ReadHarbours against a register of four harbours and compares its status, its
// messages and the ten head texts it fills. The codes and dates go in through QemLshd(), the
// company code through LinkArea(), and the results come out in Head(), five fields for each
// harbour. The register must be open on the channel before the call, which SetUp sees to.
constexpr short kChannel = 28;

// The name starts at position 9, after a key of 8: company 3, country 2, place 3. The texts at 39
// and 154 are filler that must not turn up in any result.
QString Harbour(const QString& key, const QString& name, const QString& country, const QString& phone) {
  return RecordText(kHarbourRecordLength, {{1, key}, {9, name}, {39, "Kajen 1"}, {114, country}, {134, phone},
                                           {154, "ej lästa"}});
}

// The five results of one harbour: date text, name, country name, telephone, UN/LOCODE.
QString Loading(const HeadTexts& h) {
  // Date and code are joined untrimmed, so the blank after "2022-10-25 " is part of what is
  // compared. Five empty fields give "||||".
  return QStringList{h.HeadNumber, h.HeadTitle.trimmed(), h.HeadDateLabel.trimmed(), h.HeadPageLabel.trimmed(),
                     h.HeadLeftCaption}
      .join('|');
}
QString Discharge(const HeadTexts& h) {
  return QStringList{h.HeadDate, h.HeadReferenceLabel.trimmed(), h.HeadCustomerCodeLabel.trimmed(),
                     h.HeadSpareText.trimmed(), h.HeadRightCaption}
      .join('|');
}

class HarbourReaderTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    // The company is the first part of the key, which is why DEHAM, on file for XYZ, is not found
    // for ABC.
    LinkArea().companyCode = "ABC";
    ws->CreateDataFile(Workstation::DataPath("\\NOX\\NOX-HAMN.BTR"), kHarbourRecordLength, kHarbourRecordKeyLength,
                       {Harbour("ABC", "BLANK", "Inget", "0"),  // a read of blank codes would find this
                        Harbour("ABCNLRTM", "Rotterdam", QString::fromUtf8("Nederländerna"), "+31 10 1234"),
                        Harbour("ABCSEGOT", QString::fromUtf8("Göteborg"), "Sverige", "031-123456"),
                        Harbour("XYZDEHAM", "Hamburg", "Tyskland", "040-1")});
    short status = 1;
    NOX_HAMN_Open(kChannel, status);
    ASSERT_EQ(status, 0);
  }
};

TEST_F(HarbourReaderTest, HarboursFoundMissingAndDated) {
  const QString dated = QString::fromUtf8("2022-10-25 |Göteborg|Sverige|031-123456|SEGOT");
  const QString rotterdam = QString::fromUtf8("2022-11-02 |Rotterdam|Nederländerna|+31 10 1234|NLRTM");
  // The status is 1 when loading was the last harbour found, 2 when it was discharge, and 0 when
  // there was neither. A loading code without a record ends the search: with FIHEL and NLRTM the
  // discharge fields stay empty although Rotterdam is on file. A code that is not found is still
  // left in its caption field.
  struct Case {
    const char* name;
    QString loading, discharge, loadingDate, arrivalDate;
    short status;
    QString loadingResults, dischargeResults;
    int messages;
  } cases[] = {
      {"no codes: no read", "     ", "     ", "20221025", "20221102", 0, "||||", "||||", 0},
      {"loading found, discharge missing", "SEGOT", "FIHEL", "20221025", "20221102", 1, dated, "||||FIHEL", 1},
      {"both found", "SEGOT", "NLRTM", "20221025", "20221102", 2, dated, rotterdam, 0},
      {"only discharge", "     ", "NLRTM", "", "20221102", 2, "||||", rotterdam, 0},
      {"loading without record", "FIHEL", "NLRTM", "20221025", "20221102", 0, "||||FIHEL", "||||", 1},
      {"another company's harbour", "DEHAM", "     ", "", "", 0, "||||DEHAM", "||||", 1},
      {"blank dates", "SEGOT", "NLRTM", "        ", "", 2, QString::fromUtf8("|Göteborg|Sverige|031-123456|SEGOT"),
       QString::fromUtf8("|Rotterdam|Nederländerna|+31 10 1234|NLRTM"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages add up from case to case, so they are cleared to make the count belong to this one.
    dialogs::Clear();
    HeadTexts& h = Head();
    h = HeadTexts();
    // All ten result fields start with an old text, so an expected empty field proves that the
    // call itself blanks it.
    for (QString* field : {&h.HeadNumber, &h.HeadTitle, &h.HeadDateLabel, &h.HeadPageLabel, &h.HeadLeftCaption,
                           &h.HeadDate, &h.HeadReferenceLabel, &h.HeadCustomerCodeLabel, &h.HeadSpareText,
                           &h.HeadRightCaption})
      *field = "gammalt";
    DeliverySpecHeadRecord& spec = QemLshd();
    // The five characters split into country and place, SEGOT into SE and GOT; five blanks give a
    // blank country, which means no read.
    spec.loadingPortCountry = c.loading.left(2);
    spec.loadingPortLocation = c.loading.mid(2);
    spec.destinationPortCountry = c.discharge.left(2);
    spec.destinationPortLocation = c.discharge.mid(2);
    spec.loadingDate = c.loadingDate;
    spec.arrivalDate = c.arrivalDate;
    short status = 9;
    QEMLHAMN_ReadHarbours(kChannel, status);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(Loading(h), c.loadingResults);
    EXPECT_EQ(Discharge(h), c.dischargeResults);
    // Asserted rather than expected, because the first message is looked at below.
    ASSERT_EQ(Shown().size(), c.messages);
    if (c.messages > 0) {
      EXPECT_EQ(Shown()[0].level, 2);
      EXPECT_TRUE(Shown()[0].text.startsWith("Angiven DATA-nyckel SAKNAS som DATABAS-nyckel!"));
    }
  }
}

TEST_F(HarbourReaderTest, ADateThatIsNotEightDigitsIsReportedAndPrintsBlank) {
  DeliverySpecHeadRecord& spec = QemLshd();
  spec.loadingPortCountry = "SE";
  spec.loadingPortLocation = "GOT";
  spec.destinationPortCountry = "  ";
  // Seven digits and a blank: the right length, but not a date.
  spec.loadingDate = "2022105 ";
  short status = 9;
  QEMLHAMN_ReadHarbours(kChannel, status);
  // The harbour itself was found, so the bad date does not change the status.
  EXPECT_EQ(status, 1);
  // The blank date keeps the width of a printed one, ten characters and the blank after it.
  EXPECT_EQ(Head().HeadNumber, QString(11, QChar(' ')));
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].text.startsWith(QString::fromUtf8("Modulen AUTOLOAD för DATUM och TID får FELAKTIG parameter!")));
}

}  // namespace
