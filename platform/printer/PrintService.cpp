#include "platform/printer/PrintService.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "platform/Workers.h"

namespace vek::printservice {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// One call on its worker thread. The worker owns it together with the caller, so a caller
// that stops waiting leaves it safely to the worker, which ends by its own deadline, early
// once abandoned; the program's end waits for it (Workers.h).
struct Call {
  Clock::time_point deadline;
  std::atomic<bool> done{false};
  std::atomic<bool> abandoned{false};
  // Written by the worker before done, read by the caller after it.
  bool ok = false;
  QString error;
  QStringList names;
};

int MillisecondsLeft(const Call& call) {
  const auto left = std::chrono::duration_cast<milliseconds>(call.deadline - Clock::now()).count();
  return int(std::max<long long>(left, 0));
}

// libcups asks this between its short waits on the socket: go on until the deadline.
int KeepWaiting(http_t*, void* data) {
  const Call& call = *static_cast<const Call*>(data);
  return !call.abandoned && Clock::now() < call.deadline ? 1 : 0;
}

// No password prompt on a terminal nobody reads: a service that asks for one refuses.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

QString ServerName() {
  // libcups keeps the name per thread from its first use: read it afresh.
  cupsSetServer(nullptr);
  const char* server = cupsServer();
  return server && *server == '/' ? QString::fromLocal8Bit(server)
                                  : QString::fromLocal8Bit(server) + ":" + QString::number(ippPort());
}

QString LastReason() {
  const ipp_status_t status = cupsLastError();
  const QString keyword = QString::fromLatin1(ippErrorString(status));
  const QString text = QString::fromUtf8(cupsLastErrorString()).trimmed();
  if (text.isEmpty() || text == keyword) return keyword;
  return keyword + " (" + text + ")";
}

QString TimedOut(int milliseconds) {
  return QString::fromUtf8("UTSKRIFTS-tjänsten på ") + ServerName() + QString::fromUtf8(" svarade EJ inom ") +
         QString::number((milliseconds + 999) / 1000) + " s";
}

bool Failed(ipp_status_t status) { return status > IPP_STATUS_OK_EVENTS_COMPLETE; }

// A connection to the service with the call's deadline on every wait. Null when none could
// be made; refused says the service is simply not there (nothing listens, no socket, no host).
struct Connection {
  http_t* http = nullptr;
  bool refused = false;
  QString error;

  explicit Connection(Call& call) {
    cupsSetPasswordCB2(NoPassword, nullptr);
    errno = 0;
    http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                        std::max(MillisecondsLeft(call), 1), nullptr);
    const int why = errno;
    if (!http) {
      // Failing before the deadline, it is not a server that hangs but none there.
      refused = Clock::now() < call.deadline;
      const QString reason = why ? QString::fromLocal8Bit(std::strerror(why)) : QString::fromUtf8(cupsLastErrorString());
      error = QString::fromUtf8("UTSKRIFTS-tjänsten på ") + ServerName() + QString::fromUtf8(" kan EJ nås: ") + reason;
      return;
    }
    httpSetTimeout(http, 0.2, KeepWaiting, &call);
  }
  ~Connection() {
    if (http) httpClose(http);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
};

void AddNames(http_t* http, ipp_op_t operation, QStringList& names, QString& error) {
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
  ipp_t* response = cupsDoRequest(http, request, "/");
  const ipp_status_t status = cupsLastError();
  // None of that kind is "not found", no failure.
  if (Failed(status) && status != IPP_STATUS_ERROR_NOT_FOUND) error = LastReason();
  if (!response) {
    if (error.isEmpty() && status != IPP_STATUS_ERROR_NOT_FOUND) error = LastReason();
    return;
  }
  for (ipp_attribute_t* a = ippFindAttribute(response, "printer-name", IPP_TAG_NAME); a;
       a = ippFindNextAttribute(response, "printer-name", IPP_TAG_NAME))
    names << QString::fromUtf8(ippGetString(a, 0, nullptr));
  ippDelete(response);
}

void ListQueues(Call& call) {
  Connection connection(call);
  if (!connection.http) {
    call.ok = connection.refused;
    if (!call.ok) call.error = connection.error;
    return;
  }
  QString error;
  AddNames(connection.http, IPP_OP_CUPS_GET_PRINTERS, call.names, error);
  if (error.isEmpty()) AddNames(connection.http, IPP_OP_CUPS_GET_CLASSES, call.names, error);
  if (!error.isEmpty()) {
    call.error = Clock::now() >= call.deadline ? TimedOut(kListMilliseconds) : error;
    return;
  }
  std::sort(call.names.begin(), call.names.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  call.names.removeDuplicates();
  call.ok = true;
}

// A job begun but not completed (or no longer wanted) must not print later.
void CancelJob(const QString& queue, int job) {
  Call cancel;
  cancel.deadline = Clock::now() + milliseconds(2000);
  Connection connection(cancel);
  if (connection.http) cupsCancelJob2(connection.http, queue.toUtf8().constData(), job, 0);
}

// A service can take the document and still throw it away at its end: a backend that fails
// aborts the job a moment later. The job is watched for a short while (within the call's
// bound): aborted or cancelled there, it is no print, with the service's reasons. A job that
// completes, or is still pending or printing when the while is over, has been taken.
constexpr int kWatchMilliseconds = 2000;

bool JobThrownAway(http_t* http, const QString& queue, int job, const Call& call, QString& reason) {
  const auto until = std::min(call.deadline, Clock::now() + milliseconds(kWatchMilliseconds));
  const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
  while (!call.abandoned) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    static const char* const kAttributes[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kAttributes);
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (!response) return false;
    ipp_attribute_t* state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    const int value = state ? ippGetInteger(state, 0) : 0;
    if (value == IPP_JSTATE_ABORTED || value == IPP_JSTATE_CANCELED) {
      QStringList reasons;
      if (ipp_attribute_t* r = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD))
        for (int i = 0; i < ippGetCount(r); ++i) reasons << QString::fromUtf8(ippGetString(r, i, nullptr));
      if (ipp_attribute_t* m = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
        reasons << QString::fromUtf8(ippGetString(m, 0, nullptr));
      reasons.removeAll(QString());
      reason = QString::fromUtf8(value == IPP_JSTATE_ABORTED ? "Jobbet AVBRÖTS av UTSKRIFTS-tjänsten"
                                                             : "Jobbet MAKULERADES av UTSKRIFTS-tjänsten") +
               (reasons.isEmpty() ? QString() : ": " + reasons.join(", "));
      ippDelete(response);
      return true;
    }
    ippDelete(response);
    if (value == IPP_JSTATE_COMPLETED || Clock::now() >= until) return false;
    std::this_thread::sleep_for(milliseconds(100));
  }
  return false;
}

// The job, asked for on the call's own connection (cupsCreateJob first looks the queue up on a
// connection of its own, which waits up to a minute whatever the call's deadline). Its id, or 0.
int CreateJob(http_t* http, const QString& queue, const QByteArray& title) {
  const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
  ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
  const QByteArray resource = "/printers/" + queue.toUtf8();
  ipp_t* response = cupsDoRequest(http, request, resource.constData());
  if (!response) return 0;
  ipp_attribute_t* id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
  const int job = id && !Failed(cupsLastError()) ? ippGetInteger(id, 0) : 0;
  ippDelete(response);
  return job;
}

void SubmitFile(Call& call, const QString& queue, const QString& file, const QString& title, int timeout) {
  auto fail = [&](const QString& reason) {
    call.error = Clock::now() >= call.deadline && !call.abandoned ? TimedOut(timeout) : reason;
  };
  QFile pdf(file);
  if (!pdf.open(QIODevice::ReadOnly)) return fail(QString::fromUtf8("Dokumentet ") + file + QString::fromUtf8(" kan EJ läsas"));
  Connection connection(call);
  if (!connection.http) return fail(connection.error);
  http_t* http = connection.http;
  const QByteArray name = queue.toUtf8();
  const QByteArray jobTitle = title.toUtf8();
  const int job = CreateJob(http, queue, jobTitle);
  if (job <= 0) return fail(LastReason());
  auto failJob = [&](const QString& reason) {
    fail(reason);
    CancelJob(queue, job);
  };
  // libcups may have tried again and got through after the caller gave up: the job it made
  // gets no document.
  if (call.abandoned) return failJob(QString::fromUtf8("AVBRUTEN"));
  if (cupsStartDocument(http, name.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1) !=
      HTTP_STATUS_CONTINUE)
    return failJob(LastReason());
  while (!pdf.atEnd()) {
    if (call.abandoned) return failJob(QString::fromUtf8("AVBRUTEN"));
    const QByteArray chunk = pdf.read(64 * 1024);
    if (chunk.isEmpty() && !pdf.atEnd()) {
      cupsFinishDocument(http, name.constData());
      return failJob(QString::fromUtf8("Dokumentet ") + file + QString::fromUtf8(" kan EJ läsas"));
    }
    if (cupsWriteRequestData(http, chunk.constData(), size_t(chunk.size())) != HTTP_STATUS_CONTINUE) {
      cupsFinishDocument(http, name.constData());
      return failJob(LastReason());
    }
  }
  // Only the end of the document completes the job.
  if (call.abandoned) return failJob(QString::fromUtf8("AVBRUTEN"));
  if (Failed(cupsFinishDocument(http, name.constData()))) return failJob(LastReason());
  QString thrownAway;
  if (JobThrownAway(http, queue, job, call, thrownAway)) return fail(thrownAway);
  // The caller gave up meanwhile and has reported the print as not done.
  if (call.abandoned) return CancelJob(queue, job);
  call.ok = true;
}

// Starts work on a worker thread and waits for it, the program's wait turning the events. False when the
// bound passed or stop() turned true first; the call is then the worker's alone.
bool Run(const std::shared_ptr<Call>& call, std::function<void(Call&)> work, const std::function<bool()>& stop) {
  StartWorker([call, work = std::move(work)] {
    work(*call);
    call->done = true;
  });
  // The worker keeps its own deadline; a little more lets it report a timeout itself.
  const auto limit = call->deadline + milliseconds(500);
  auto over = [&] { return call->done || Clock::now() >= limit || (stop && stop()); };
  QCoreApplication* app = QCoreApplication::instance();
  // On the main thread the program's own wait turns the events meanwhile.
  const bool turning = app && QThread::currentThread() == app->thread();
  while (!over()) {
    if (turning) WaitTurn();
    std::this_thread::sleep_for(milliseconds(turning ? 5 : 10));
  }
  if (call->done) return true;
  call->abandoned = true;
  return false;
}

}  // namespace

bool Queues(QStringList& names, QString& error) {
  auto call = std::make_shared<Call>();
  call->deadline = Clock::now() + milliseconds(kListMilliseconds);
  if (!Run(call, ListQueues, {})) {
    error = TimedOut(kListMilliseconds);
    return false;
  }
  if (!call->ok) {
    error = call->error;
    return false;
  }
  names = call->names;
  return true;
}

bool Submit(const QString& queue, const QString& pdfFile, const QString& title, int timeoutMilliseconds,
            const std::function<bool()>& stop, QString& error) {
  auto call = std::make_shared<Call>();
  call->deadline = Clock::now() + milliseconds(std::max(timeoutMilliseconds, 1));
  const bool finished = Run(
      call, [queue, pdfFile, title, timeoutMilliseconds](Call& c) { SubmitFile(c, queue, pdfFile, title, timeoutMilliseconds); },
      stop);
  if (!finished) {
    error = stop && stop() ? QString::fromUtf8("AVBRUTEN innan UTSKRIFTS-tjänsten tog emot jobbet")
                           : TimedOut(timeoutMilliseconds);
    return false;
  }
  if (!call->ok) {
    error = call->error;
    return false;
  }
  return true;
}

}  // namespace vek::printservice
