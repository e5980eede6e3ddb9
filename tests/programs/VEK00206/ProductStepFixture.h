/*
 * Builds the data files of one workstation, writes a hand-over file and runs a form on it, so that
 * a step can be tested as if the step before had just ended. A test fills a ProductData, gives it
 * to Data and then calls Start, which returns the loaded form. It drives the form with Click,
 * Enter and Type and reads the results back from the dialogs, the status text and the written
 * hand-over. Close comes before another Data and Start in the same test, as form, open files and
 * frame globals are shared state.
 */
#pragma once
// A workstation for the product-code and dimension steps: the company, the customer with its
// extra record, a contract head (with or without call-offs) and its call-off head, the code
// registers, the dimension register, and the hand-over file the step before writes; the form
// started on it.
#include <QFile>
#include <QTest>
#include <memory>

#include "frame/AUTOLOAD.h"
#include "frame/BTRWRARD.h"
#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "records/QEM/QEM_ARHD.h"
#include "records/QEM/QEM_KTHD.h"
#include "records/QEM/QEM_KTPD.h"
#include "records/WUT/WUT_DSNA.h"
#include "records/WUT/WUT_FTKD.h"
#include "records/WUT/WUT_KTKD.h"
#include "records/WUT/WUT_TSKD.h"
#include "records/WUT/WUT_UFKD.h"
#include "records/WUT/WUT_VAKD.h"
#include "records/YAF/YAF_XTRA.h"
#include "tests/programs/SelectionFixture.h"
#include "tests/programs/VEK00205/PositionFixture.h"
#include "tests/records/RecordText.h"

namespace vek::test {

// Positions count from 1: company 001 and the one-letter code fill columns 1 to 4, and the name
// follows at 5. Column 125 names the species a digit code stands for, blank for a species of its
// own.
inline QString SpeciesText(const QString& code, const QString& name, const QString& standsFor = " ") {
  return RecordText(kSpeciesCodeRecordLength, {{1, "001" + code}, {5, Fit(name, 8)}, {125, standsFor}, {127, "N"}});
}
inline QString QualityText(const QString& code, const QString& name) {
  return RecordText(kQualityCodeRecordLength, {{1, "001" + code}, {6, Fit(name, 12)}});
}
// The key is the species letter followed by the five-character execution, so F00100 is execution
// 00100 of species F.
inline QString ExecutionText(const QString& key, const QString& name) {
  return RecordText(kExecutionCodeRecordLength, {{1, "001" + key}, {85, Fit(name, 25)}, {335, "S"}});
}
inline QString MoistureText(const QString& code, const QString& name) {
  return RecordText(kMoistureCodeRecordLength, {{1, "001" + code}, {21, Fit(name, 13)}});
}
// A dimension of species F, quality 02, execution 00100 unless another product is given.
inline QString DimensionText(const QString& thickness, const QString& width, const QString& nominal = " 22.0 95  ",
                             const QString& product = "F0200100") {
  // The nominal text holds two sizes of five characters each: " 22.0120.0" is thickness " 22.0"
  // and width "120.0". The key keeps them apart as 00022 and 00120.
  return RecordText(kDimensionRecordLength, {{1, "001" + product + thickness + width}, {42, nominal}});
}

// The defaults describe a workstation on which both steps start without a message, so a test
// changes only the member it is about.
struct ProductData {
  QString callOffCode = "N";
  QString moistureKeyed = "J";  // company 344
  bool withContract = true;
  // 1 stands for the registered F, while 7 stands for X, which has no record here; that gives
  // tests a digit that works and one that does not.
  QStringList species = {SpeciesText("1", "FURU1", "F"), SpeciesText("7", "SAKNAD", "X"), SpeciesText("F", "FURU"),
                         SpeciesText("G", "GRAN")};
  QStringList qualities = {QualityText("02", "KVINTA"), QualityText("05", "FEMMA"), QualityText("12", "TOLVA")};
  QStringList executions = {ExecutionText("F00100", U8("SÅGAT")), ExecutionText("FUTV01", "HYVLAT VARIANT"),
                            ExecutionText("GHYV00", "GRAN HYVLAT")};
  QStringList moistures = {MoistureText("00", "OTORKAT"), MoistureText("18", "TORKAT 18%")};
  // Thickness 00022 comes twice, with widths 00095 and 00120, so a list that did not merge equal
  // thicknesses would show it.
  QStringList dimensions = {DimensionText("00022", "00095"), DimensionText("00022", "00120", " 22.0120.0"),
                            DimensionText("00045", "00120", " 45  120  "), DimensionText("00050", "00145", " 50.0145.0")};
};

template <class Form>
class ProductStepTest : public SelectionTest {
 protected:
  // ProgramName is pure virtual, so it can be asked here but not in a constructor, where the
  // derived class does not exist yet.
  void SetUp() override {
    SelectionTest::SetUp();
    AUTOLOAD_SetProgramName(ProgramName());
    AUTOLOAD_InitGlobals();
    InstallPrograms({"VEK00205", "VEK00207", "VEK00208", "VEK00209"});
  }
  // The frame's pointer is cleared before the form is destroyed, so it never points to a deleted
  // form, and the form goes before the base takes down its set-up.
  void TearDown() override {
    Frame().master = nullptr;
    form_.reset();
    SelectionTest::TearDown();
  }
  virtual QString ProgramName() const = 0;

  // May run again for each row of a test, since Create replaces the files; Close the old form
  // first.
  void Data(const ProductData& d) {
    Customer c;
    c.identity = "000101";
    c.name = "Bygg AB";
    SelectionTest::Files(CompanyKeys(), {}, {}, {CustomerText(c)});
    QString company = CompanyText(CompanyKeys());
    // Column 344 of the company record decides whether the moisture code is keyed (J) or taken as
    // 00 (N).
    Put(company, 344, 1, d.moistureKeyed);
    Create("\\SYS\\SYS-FRTG.BTR", 506, 3, {company});
    Create("\\YAF\\YAF-XTRA.BTR", kCustomerExtraRecordLength, kCustomerExtraRecordKeyLength,
           {RecordText(kCustomerExtraRecordLength, {{1, "001SE100000101"}})});
    QStringList heads;
    // Without a contract the file is still created, only empty, so the form meets a missing record
    // and not a missing file.
    if (d.withContract)
      heads << RecordText(kContractHeadRecordLength, {{1, "001K004500"}, {15, "SE100000101"}, {35, "20220901"},
                                                      {43, "Bron i Norrby  "}, {910, "N"}, {928, d.callOffCode}});
    Create("\\QEM\\QEM-KTHD.BTR", kContractHeadRecordLength, kContractHeadKeyLength, heads);
    Create("\\QEM\\QEM-ARHD.BTR", kCallOffHeadRecordLength, kCallOffHeadKeyLength,
           {RecordText(kCallOffHeadRecordLength, {{1, "001A004500001"}})});
    Create("\\QEM\\QEM-KTPD.BTR", kContractPositionRecordLength, kContractPositionKeyLength, {});
    Create("\\WUT\\WUT-TSKD.BTR", kSpeciesCodeRecordLength, kSpeciesCodeKeyLength, d.species);
    Create("\\WUT\\WUT-KTKD.BTR", kQualityCodeRecordLength, kQualityCodeKeyLength, d.qualities);
    Create("\\WUT\\WUT-UFKD.BTR", kExecutionCodeRecordLength, kExecutionCodeKeyLength, d.executions);
    Create("\\WUT\\WUT-FTKD.BTR", kMoistureCodeRecordLength, kMoistureCodeKeyLength, d.moistures);
    Create("\\WUT\\WUT-VAKD.BTR", kVariantCodeRecordLength, kVariantCodeKeyLength, {});
    Create("\\WUT\\WUT-DSNA.BTR", kDimensionRecordLength, kDimensionKeyLength, d.dimensions);
  }
  // Removing the old file first keeps records of an earlier Data call out of the new one.
  void Create(const char* tail, int length, int keyLength, const QStringList& records) {
    const QString path = Workstation::DataPath(tail);
    QFile::remove(ws->Host(path));
    ws->CreateDataFile(path, length, keyLength, records);
  }

  // The hand-over as the step before writes it: parameter, line-4 text and free text.
  Form& Start(const QString& parameter, const QString& line4 = QString(), const QString& freeText = "fri") {
    LinkAreaRecord& r = LinkArea();
    r = LinkAreaRecord();
    r.callingProgram = "VEK00205";
    r.programToStart = ProgramName();
    r.makerText = "NOLT";
    r.systemCodeCopy1 = "VEK";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.systemDescription = "VEK-SYSTEMET";
    r.helpTextSwitch = "N";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.parameterKind = "X";
    r.returnCode = "U";
    r.freeText = freeText;
    r.homeProgram = "VEK00100";
    r.extraParameter = line4;
    r.returnToProgram = QString(8, QChar(' '));
    short status = 0;
    // The status is checked with EXPECT because ASSERT returns without a value, which a function
    // returning a reference cannot do.
    LINKAREA_Write(status);
    EXPECT_EQ(status, 0);
    // The link area is emptied after the write, so whatever the form knows must have come from the
    // hand-over file.
    LinkArea() = LinkAreaRecord();
    form_ = std::make_unique<Form>();
    Frame().master = form_.get();
    form_->show();
    // Focus checks need an active window, so the form is shown and activated before loading sets
    // the first focus.
    form_->activateWindow();
    (void)QTest::qWaitForWindowActive(form_.get(), 2000);
    // Loading may already end the step. The reference returned stays valid even then, until Close
    // or the next Start.
    form_->Form_Load();
    return *form_;
  }
  // Ends the form as its process would end: the next start begins with what a new process has.
  void Close() {
    Frame().master = nullptr;
    form_.reset();
    // Files and globals outlive the form object, so they are reset by hand; the program name is
    // then set again before the globals are initialised, as in SetUp.
    BTRWRARD_CloseAll();
    ResetFrameState();
    AUTOLOAD_SetProgramName(ProgramName());
    AUTOLOAD_InitGlobals();
  }
  void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }
  void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
  void Type(QWidget* w, const QString& text) { QTest::keyClicks(w, text); }
  static QStringList Items(QComboBox* box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
    return out;
  }
  QStringList Texts() const {
    QStringList out;
    for (const ShownDialog& d : Shown()) out << d.text;
    return out;
  }
  // Cut counts columns from 1 but mid counts from 0, so the free text read below starts in column
  // 69.
  QString Column64() const { return Cut(HandOverLines().value(2), 64, 1); }
  QString WrittenFreeText() const { return HandOverLines().value(2).mid(68); }
  QString Status() const { return Frame().savedStatusText; }

  std::unique_ptr<Form> form_;
};

}  // namespace vek::test
