// Mailing a document through the suite's mail script against a local SMTP server: the
// recipients, subject and attachment that arrive, the copy to the company's own address,
// the confirmations, and the refusals that keep the script from running at all.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include "frame/FrameState.h"
#include "frame/LINKAREA.h"
#include "shared/MAILSEND.h"
#include "shared/READMAIL.h"
#include "shared/WEBMAILS.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/SmtpSink.h"

namespace {

using namespace vek;
using vek::test::FrameTest;
using vek::test::ReportBody;
using vek::test::SmtpSink;
using vek::test::SunkMail;

// Runs the mail modules end to end: the real script is copied into the test workstation, started
// by the modules, and delivers to an SmtpSink inside the test. The sender data comes from
// COMPANYS.DAT through ReadSender, which fills the shared Mail() area; a test then sets the
// recipient there and sends. Results are read at two ends, the mails the sink received and the
// dialogs in Shown(). The port travels in an environment variable, so UseServer must come before
// the send. The last test starts the script directly instead.
const QString kXml = "D:\\VEKDATA\\SPECAR\\001-000123.XML";

// What arrived, parsed by the same mail library the script uses.
struct Arrived {
  QString to, subject, text, attachmentName;
  QByteArray attachment;
};

// Writes the raw mail to a temporary file and lets a short Python program print its parts as one
// JSON object. The attachment crosses as hex, because JSON text cannot carry arbitrary bytes.
// Without an attachment the name and bytes come back empty. The checks are EXPECT, since ASSERT
// cannot be used in a function that returns a value.
Arrived Parse(const SunkMail& mail) {
  QTemporaryFile raw;
  EXPECT_TRUE(raw.open());
  raw.write(mail.data);
  // The Python process opens the file by name while it is still open here, so buffered bytes must
  // be written out first.
  raw.flush();
  QProcess py;
  py.start("python3", {"-c",
                       "import email, email.policy, json, sys\n"
                       "m = email.message_from_bytes(open(sys.argv[1], 'rb').read(), policy=email.policy.default)\n"
                       "a = next(m.iter_attachments(), None)\n"
                       "print(json.dumps({'to': m['to'], 'subject': m['subject'],\n"
                       "  'text': m.get_body(('plain',)).get_content(),\n"
                       "  'name': a.get_filename() if a else '', 'hex': a.get_content().hex() if a else ''}))",
                       raw.fileName()});
  EXPECT_TRUE(py.waitForFinished(30000));
  const QJsonObject o = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
  return {o["to"].toString(), o["subject"].toString(), o["text"].toString(), o["name"].toString(),
          QByteArray::fromHex(o["hex"].toString().toLatin1())};
}

class DocumentMailTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    StartForm();
    ReadSettings();
    QDir().mkpath(ws->Host("C:\\WINNOLT\\PYCODES"));
    // A failed copy ends SetUp with a fatal failure, and gtest then skips the test body, so no
    // test runs against a missing script by accident.
    ASSERT_TRUE(QFile::copy(VEK_MAIL_SCRIPT, ws->Host("C:\\WINNOLT\\PYCODES\\ZIL-E-MAIL.PY")));
    // The single byte E5 is not valid UTF-8 here, so a step that decoded and re-encoded the file
    // on its way would change it and fail the byte comparison of the attachment.
    ws->WriteBytes(kXml, "<?xml version=\"1.0\"?>\r\n<DeliveryMessageWood>\xe5</DeliveryMessageWood>\r\n");
  }
  void TearDown() override {
    // The variable belongs to the whole test process; left set, it would point later tests at a
    // port whose sink is gone.
    qunsetenv("VEK_SMTP_PORT");
    FrameTest::TearDown();
  }
  // Child processes inherit this environment, which is how the script learns the port of the sink.
  void UseServer(const SmtpSink& sink) const { qputenv("VEK_SMTP_PORT", QByteArray::number(sink.Port())); }
  // Writes the one-line sender file: three characters of identity, then the first address, then
  // optionally a '*' and the second address.
  void Companys(const QString& line) const { ws->WriteLines("C:\\WINNOLT\\SYSTEM\\COMPANYS.DAT", {line}); }
  // Starts from -1, a value no test expects, so a status that is never set is noticed.
  short ReadSender() const {
    short status = -1;
    READMAIL_ReadMailSender(status);
    return status;
  }
  // Reduces the dialogs to one word each, in the order shown: "timed" for a confirmation,
  // otherwise the level number. One comparison then checks count, order and kind.
  QStringList Levels() const {
    QStringList out;
    for (const ShownDialog& d : Shown())
      out << (d.kind == DialogKind::Timed ? "timed" : QString::number(d.level));
    return out;
  }
};

TEST_F(DocumentMailTest, ADeliveryGoesToTheCustomerThenToTheCompanyWithTheXmlAttached) {
  SmtpSink sink;
  UseServer(sink);
  Companys("ABCsales@x.se*copy@x.se");
  // The code differs from the identity ABC in the file, so a read that overwrote the program's own
  // company would show below.
  LinkArea().companyCode = "001";
  LinkArea().userSignature = "    ";
  ASSERT_EQ(ReadSender(), 0);
  EXPECT_EQ(Mail().companyIdentity, "ABC");
  EXPECT_EQ(Mail().companyAddress1, "sales@x.se");
  EXPECT_EQ(Mail().companyAddress2, "copy@x.se");
  // The mail's identity is its own: the program keeps its company and signature.
  EXPECT_EQ(LinkArea().companyCode, "001");
  EXPECT_EQ(LinkArea().userSignature, "    ");

  // The blanks around the at sign are dropped before sending: the sink and the confirmation both
  // have the address without them.
  Mail().recipient = "kund @ kunden.se";
  WEBMAILS_SendDocumentMail("L", kXml, "20261217", "0000");

  const QList<SunkMail> mails = sink.Mails();
  // Two mails, not three: the second company address is read from the file but gets no mail.
  ASSERT_EQ(mails.size(), 2);
  EXPECT_EQ(mails[0].recipients, QStringList{"kund@kunden.se"});
  EXPECT_EQ(mails[1].recipients, QStringList{"sales@x.se"});
  QFile xml(ws->Host(kXml));
  ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
  const QByteArray bytes = xml.readAll();
  for (const SunkMail& m : mails) {
    const Arrived a = Parse(m);
    EXPECT_EQ(a.subject, QString::fromUtf8("LEVERANS · 20261217 · 0000"));
    EXPECT_TRUE(a.text.startsWith(QString::fromUtf8("Denna Epost innehåller en XML av utförd leverans!")));
    EXPECT_EQ(a.attachmentName, "001-000123.XML");
    EXPECT_EQ(a.attachment, bytes);
  }
  EXPECT_EQ(Levels(), (QStringList{"timed", "timed"}));
  EXPECT_EQ(Shown()[0].text, QString::fromUtf8("Avsett MEDDELANDE som EPOST skickat!\r\n\r\nBifogat: ") + kXml +
                                 "\r\n\r\nAdress: kund@kunden.se");
  EXPECT_TRUE(Shown()[1].text.endsWith("Adress: sales@x.se"));
  // The company address is used up by the send, so a test that wants another copy to the company
  // has to read the sender file again.
  EXPECT_TRUE(Mail().companyAddress1.isEmpty());
}

TEST_F(DocumentMailTest, AddressesThatNeverReachTheScript) {
  SmtpSink sink;
  UseServer(sink);
  // With an identity and no address there is no copy to the company, so each case below can count
  // on exactly one dialog.
  Companys("ABC");
  ASSERT_EQ(ReadSender(), 0);
  EXPECT_TRUE(Mail().companyAddress1.isEmpty());

  struct Case {
    const char* recipient;
    const char* message;
  };
  // The empty recipient has its own message. The others share one: no at sign, a leading minus,
  // two at signs, a domain without a dot, and a quote with a semicolon.
  const Case cases[] = {
      {"", "För EPOSTEN så SAKNAS dess ADRESS att SKICKA till!\r\n\r\nMåste ANGES enligt EPOST-anvisning!"},
      {"kund.kunden.se", "Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!\r\n\r\nKontrollera: kund.kunden.se"},
      {"-x@kunden.se", "Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!\r\n\r\nKontrollera: -x@kunden.se"},
      {"a@b@kunden.se", "Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!\r\n\r\nKontrollera: a@b@kunden.se"},
      {"kund@kunden", "Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!\r\n\r\nKontrollera: kund@kunden"},
      {"k\"und@kunden.se;x", "Avsedd ADRESS för EPOST har EJ rätt ANGIVNA data!\r\n\r\nKontrollera: k\"und@kunden.se;x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipient);
    dialogs::Clear();
    Mail().recipient = c.recipient;
    WEBMAILS_SendDocumentMail("L", kXml, "20261217", "0000");
    ASSERT_EQ(Shown().size(), 1);
    EXPECT_EQ(Shown()[0].level, 2);
    EXPECT_EQ(Shown()[0].text, QString::fromUtf8(c.message));
  }
  // Without recipient and company address there is no mailbox to fall back on.
  dialogs::Clear();
  Mail().recipient.clear();
  short status = -1;
  // Called directly because this routine hands back a status, which WEBMAILS_SendDocumentMail does
  // not.
  MAILSEND_SendMail("S", "T", status);
  EXPECT_EQ(status, 1);
  EXPECT_EQ(Levels(), QStringList{"2"});
  // The sink keeps what it receives for the whole test, so this covers the table cases as well as
  // the last call.
  EXPECT_TRUE(sink.Mails().isEmpty());
}

TEST_F(DocumentMailTest, AnEmptyRecipientGoesToTheCompanyAddressOnce) {
  SmtpSink sink;
  UseServer(sink);
  Companys("ABCsales@x.se");
  ASSERT_EQ(ReadSender(), 0);
  Mail().recipient.clear();
  Mail().attachment.clear();
  short status = -1;
  MAILSEND_SendMail("TESTMAIL", "Text", status);
  EXPECT_EQ(status, 0);
  ASSERT_EQ(sink.Mails().size(), 1);
  EXPECT_EQ(sink.Mails()[0].recipients, QStringList{"sales@x.se"});
  // Without an attachment the mail-text file stands in.
  EXPECT_EQ(Mail().attachment, "C:\\WINNOLT\\SYSTEM\\MAILTEXT.TXT");
}

TEST_F(DocumentMailTest, ARefusingServerIsReportedAndTheCopyIsStillTried) {
  SmtpSink sink(/*refuse=*/true);
  UseServer(sink);
  Companys("ABCsales@x.se");
  ASSERT_EQ(ReadSender(), 0);
  Mail().recipient = "kund@kunden.se";
  WEBMAILS_SendDocumentMail("L", kXml, "20261217", "0000");
  EXPECT_TRUE(sink.Mails().isEmpty());
  // Two failures in order, customer then company: the first refusal does not stop the second
  // attempt.
  ASSERT_EQ(Levels(), (QStringList{"2", "2"}));
  EXPECT_EQ(Shown()[0].text, "Avsedd EPOST kunde EJ skickas!\r\n\r\nTill: kund@kunden.se\r\n\r\n 11");
  EXPECT_EQ(Shown()[1].text, "Avsedd EPOST kunde EJ skickas!\r\n\r\nTill: sales@x.se\r\n\r\n 11");
}

TEST_F(DocumentMailTest, TheSenderFileAndItsFaults) {
  short status = ReadSender();  // no COMPANYS.DAT
  EXPECT_EQ(status, 1);
  // The missing file gives two dialogs, and only the second, which tells the user what to do, is
  // compared by text.
  ASSERT_EQ(Levels(), (QStringList{"3", "2"}));
  EXPECT_EQ(Shown()[1].text, QString::fromUtf8("För EPOST skall FÖRETAGS-identitet VÄLJAS via BREVLADA-programmet!"
                                               "\r\n\r\nProgrammet STARTAS via UPPSTART och EXTRA-valet!"));

  struct Case {
    const char* line;
    short status;
    const char* identity;
    const char* address1;
    const char* address2;
  };
  // The order matters: the first line fills an address and the second expects it empty, so a read
  // must reset what an earlier one left in Mail(). In the last line the '*' falls within the three
  // identity characters, which gives status 2 and no addresses.
  const Case cases[] = {
      {"ABCsales@x.se*c@x", 0, "ABC", "sales@x.se", ""},  // a second address under 4 characters is dropped
      {"ABC", 0, "ABC", "", ""},
      {"AB*x@y.se", 2, "AB*", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    dialogs::Clear();
    Companys(c.line);
    EXPECT_EQ(ReadSender(), c.status);
    EXPECT_EQ(Mail().companyIdentity, c.identity);
    EXPECT_EQ(Mail().companyAddress1, c.address1);
    EXPECT_EQ(Mail().companyAddress2, c.address2);
    if (c.status == 2) {
      ASSERT_EQ(Shown().size(), 1);
      EXPECT_EQ(ReportBody(Shown()[0]),
                QString::fromUtf8("För LÄSNING av DATA till EPOST gavs FELAKTIG längd!\r\n\r\nData: ") + c.line);
    }
  }
}

TEST_F(DocumentMailTest, AScriptThatDoesNotStartIsNeverConfirmed) {
  QFile::remove(ws->Host("C:\\WINNOLT\\PYCODES\\ZIL-E-MAIL.PY"));
  Companys("ABC");
  ASSERT_EQ(ReadSender(), 0);
  Mail().recipient = "kund@kunden.se";
  WEBMAILS_SendDocumentMail("L", kXml, "20261217", "0000");
  // python3 itself starts and ends with 2 for a missing script.
  ASSERT_FALSE(Shown().isEmpty());
  EXPECT_TRUE(Shown().last().text.startsWith("Avsedd EPOST kunde EJ skickas!"));
  for (const ShownDialog& d : Shown()) EXPECT_NE(d.kind, DialogKind::Timed);
}

// A line break in a header value, also one an encoded word of the subject only brings out
// when decoded, would write a header of the caller's choice (a Bcc): the script refuses the
// mail with its code for wrong arguments, and nothing reaches the server.
TEST_F(DocumentMailTest, TheMailScriptRefusesALineBreakInAnyHeader) {
  SmtpSink sink;
  const QString attachment = ws->Root() + "/evil\nBcc: x@example.org.xml";
  // Opening for writing creates the empty file, so the script is given an attachment that exists
  // and only its name is at issue.
  QFile(attachment).open(QIODevice::WriteOnly);
  // In the encoded subject, =0D=0A stands for carriage return and line feed in the quoted form of
  // an encoded word, so the raw argument holds no line break at all.
  struct Case {
    const char* what;
    QString recipient, attachment, subject, from;
  } const cases[] = {
      {"recipient", "kund@kunden.se\r\nBcc: x@example.org", "", "Hej", ""},
      {"subject", "kund@kunden.se", "", "Hej\nBcc: x@example.org", ""},
      {"encoded subject", "kund@kunden.se", "", "=?utf-8?q?Hej=0D=0ABcc=3A_x=40example=2Eorg?=", ""},
      {"sender", "kund@kunden.se", "", "Hej", "vek@localhost\nBcc: x@example.org"},
      {"attachment name", "kund@kunden.se", attachment, "Hej", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QProcess py;
    // Starts from the system environment so that python3 is still found on the path; the port is
    // set for this process alone, and the sender only for the case that has one.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VEK_SMTP_PORT", QString::number(sink.Port()));
    if (!c.from.isEmpty()) env.insert("VEK_SMTP_FROM", c.from);
    py.setProcessEnvironment(env);
    py.start("python3", {VEK_MAIL_SCRIPT, c.recipient, c.attachment, c.subject, "Text", "N"});
    ASSERT_TRUE(py.waitForFinished(30000));
    const QString err = QString::fromUtf8(py.readAllStandardError());
    EXPECT_EQ(py.exitCode(), 2) << err.toStdString();
    // An uncaught Python exception would print a traceback, so its absence shows that the script
    // itself chose to stop.
    EXPECT_FALSE(err.contains("Traceback")) << err.toStdString();
  }
  EXPECT_TRUE(sink.Mails().isEmpty());
}

}  // namespace
