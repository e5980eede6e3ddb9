#pragma once
// A temporary workstation for one test: drive folders under a fresh temporary root
// (VEK_ROOT points there for the test's process), the system folder, the data folder
// with its system folders, DISKUNIT.DAT, and data files with given records.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>

// gtest shows QString values as [text] in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '[' << text.toStdString() << ']'; }

namespace vek::test {

class Workstation {
 public:
  // Builds the folders and a DISKUNIT.DAT: programs on C:\VEKPROG, data on D:\VEKDATA,
  // settings drive C: (mode A).
  Workstation();
  ~Workstation();
  Workstation(const Workstation&) = delete;
  Workstation& operator=(const Workstation&) = delete;

  QString Root() const { return dir_.path(); }
  // Host path of a suite path.
  QString Host(const QString& suitePath) const;
  // Suite path of a data file, "D:\VEKDATA" + tail ("\SYS\SYS-FRTG.BTR").
  static QString DataPath(const QString& tail);

  // Text file in code page 1252, each line ended by CR LF.
  void WriteLines(const QString& suitePath, const QStringList& lines) const;
  // A new file in place of what was there (a program installed as a link to the build too).
  void WriteBytes(const QString& suitePath, const QByteArray& bytes) const;
  QByteArray ReadBytes(const QString& suitePath) const;
  QStringList ReadLines(const QString& suitePath) const;  // split on CR LF, decoded
  bool Exists(const QString& suitePath) const;

  // Empty data file with the record and key length, then the records (blank-padded).
  void CreateDataFile(const QString& suitePath, int recordLength, int keyLength,
                      const QStringList& records = {}) const;

  // A built executable installed as program NAME where the start looks for it
  // (C:\VEKPROG\VEK\NAME.EXE), runnable.
  void InstallProgram(const QString& executable, const QString& name) const;
  // A shell stand-in at suitePath that runs body (by default it leaves "<path>.ran" behind).
  void InstallStandIn(const QString& suitePath, const QByteArray& body = "touch \"$0.ran\"") const;

  // DISKUNIT.DAT with the given lines (replaces the default one).
  void WriteDiskUnit(const QStringList& lines) const;
  static QStringList DefaultDiskUnit();

 private:
  QTemporaryDir dir_;
  QByteArray oldRoot_;
};

}  // namespace vek::test
