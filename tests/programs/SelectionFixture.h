#pragma once
// What the selection programs' tests share: the records they read (company, country codes,
// customer groups, customers) as record texts, a workstation with those files, the hand-over
// file a previous program writes, stand-in programs that leave a mark, and the hand-over
// file a selection program writes for the next one.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <functional>

#include "frame/AUTOLOAD.h"
#include "frame/AUTOMORE.h"
#include "frame/LINKAREA.h"
#include "platform/FixedText.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/WaitFor.h"

namespace vek::test {

inline const QString kLinkAreaFile = "C:\\WINNOLT\\SYSTEM\\LINKAREA.DAT";
inline const QString kCompanyFile = Workstation::DataPath("\\SYS\\SYS-FRTG.BTR");
inline const QString kShippingFile = Workstation::DataPath("\\MOF\\MOF-DATA.BTR");
inline const QString kGroupFile = Workstation::DataPath("\\YAF\\YAF-GRPP.BTR");
inline const QString kCustomerFile = Workstation::DataPath("\\YAF\\YAF-KUND.BTR");

inline QString U8(const char* text) { return QString::fromUtf8(text); }

struct CompanyKeys {
  QString country = "J";      // 416
  QString groupLength = "3";  // 247
  QString identityLength = "06";  // 248
  QString currency = "SE";    // 372
};

inline QString CompanyText(const CompanyKeys& k) {
  QString r(506, QChar(' '));
  Put(r, 1, 3, "001");
  Put(r, 4, 25, U8("Norrsågen AB"));
  Put(r, 247, 1, k.groupLength);
  Put(r, 248, 2, k.identityLength);
  Put(r, 372, 2, k.currency);
  Put(r, 416, 1, k.country);
  Put(r, 472, 1, "J");
  return r;
}

// A "VK" shipping code (or another type's): rate, currency, name.
inline QString ShippingText(const QString& key, const QString& rate, const QString& currency, const QString& name) {
  QString r(51, QChar(' '));
  Put(r, 1, 4, key);
  Put(r, 5, 7, rate);
  Put(r, 12, 3, currency);
  Put(r, 17, 20, name);
  return r;
}

inline QString GroupText(const QString& country, const QString& group, const QString& name,
                         const QString& company = "001") {
  QString r(90, QChar(' '));
  Put(r, 1, 3, company);
  Put(r, 4, 2, country);
  Put(r, 6, 3, group);
  Put(r, 9, 15, name);
  Put(r, 24, 5, "C024X");
  Put(r, 79, 4, "AB  ");
  Put(r, 83, 8, "20220101");
  return r;
}

struct Customer {
  QString country = "SE";
  QString group = "100";
  QString identity;
  QString name;
  QString status = "N";     // 314, "S" blocked
  QString blockDate;        // 316
  QString detailRows = "N"; // 457
  QString workName = "N";   // 458, "J" required
  QString company = "001";
};

inline QString CustomerText(const Customer& c) {
  QString r(506, QChar(' '));
  Put(r, 1, 3, c.company);
  Put(r, 4, 2, c.country);
  Put(r, 6, 3, c.group);
  Put(r, 9, 15, c.identity);
  Put(r, 24, 30, c.name);
  Put(r, 104, 25, "Gata " + c.identity);
  Put(r, 129, 25, "Post " + c.identity);
  Put(r, 154, 20, "Land " + c.identity);
  Put(r, 189, 20, "Tel " + c.identity);
  Put(r, 314, 1, c.status);
  Put(r, 316, 8, c.blockDate);
  Put(r, 457, 1, c.detailRows);
  Put(r, 458, 1, c.workName);
  return r;
}

class SelectionTest : public FrameTest {
 protected:
  void Files(const CompanyKeys& company, const QStringList& codes, const QStringList& groups,
             const QStringList& customers) const {
    for (const QString& f : {kCompanyFile, kShippingFile, kGroupFile, kCustomerFile}) QFile::remove(ws->Host(f));
    ws->CreateDataFile(kCompanyFile, 506, 3, {CompanyText(company)});
    ws->CreateDataFile(kShippingFile, 51, 4, codes);
    ws->CreateDataFile(kGroupFile, 90, 8, groups);
    ws->CreateDataFile(kCustomerFile, 506, 23, customers);
  }

  // The hand-over file as the previous program of the chain writes it.
  void WriteHandOver(const QString& program, const QString& parameter, const QString& caller = "VEK00000") const {
    LinkAreaRecord& r = LinkArea();
    r = LinkAreaRecord();
    r.callingProgram = caller;
    r.programToStart = program;
    r.makerText = "NOLT";
    r.systemCodeCopy1 = "VEK";
    r.systemCode = "VEK";
    r.userSignature = "AB  ";
    r.systemDescription = "VEK-SYSTEMET";
    r.helpTextSwitch = "N";
    r.companyCode = "001";
    r.parameter = Fit(parameter, 60);
    r.returnCode = "U";
    r.freeText = "fri";
    r.homeProgram = "VEK00100";
    r.extraParameter = "kvar";
    r.returnToProgram = QString(8, QChar(' '));
    short status = 0;
    LINKAREA_Write(status);
    ASSERT_EQ(status, 0);
    LinkArea() = LinkAreaRecord();
  }

  void InstallStandIn(const QString& suitePath) const {
    ws->InstallStandIn(suitePath);
  }
  void InstallPrograms(const QStringList& names) const {
    for (const QString& name : names) InstallStandIn("C:\\VEKPROG\\VEK\\" + name + ".EXE");
  }
  bool Ran(const QString& program) const {
    return WaitFor([&] { return QFileInfo::exists(ws->Host("C:\\VEKPROG\\VEK\\" + program + ".EXE") + ".ran"); });
  }

  // The hand-over file written for the next program: lines 1 to 6.
  QStringList HandOverLines() const { return ws->ReadLines(kLinkAreaFile); }
  QString WrittenParameter() const { return Cut(HandOverLines().value(2), 4, 60); }
  QString WrittenProgram() const { return Cut(HandOverLines().value(0), 27, 8); }
  // Line 4 after the home program: the text up to its "/".
  QString WrittenLine4Text() const { return HandOverLines().value(3).mid(8).section('/', 0, 0); }
};

}  // namespace vek::test
