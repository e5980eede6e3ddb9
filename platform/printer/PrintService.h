#pragma once
// The workstation's print service (CUPS, reached through libcups as its own settings and
// CUPS_SERVER name it): its queues, and the hand-over of a finished PDF document to a queue.
//
// Every call runs on a worker thread of its own and is waited for within a bound, with the
// caller's event loop turning meanwhile (the form paints, its timers and buttons work), so a
// print server that does not answer never holds the program longer than the bound.
#include <QString>
#include <QStringList>
#include <functional>

namespace vek::printservice {

// The bound of the queue list, in milliseconds.
constexpr int kListMilliseconds = 3000;

// The queues (printers and classes), ordered by name as the system lists them. A workstation
// whose print service is not running has none (true, empty). False, with error, when the
// service does not answer within kListMilliseconds or refuses the request.
bool Queues(QStringList& names, QString& error);

// Hands the PDF file to the queue as one job named title. True only when the service has
// accepted the job; a queue that holds it (stopped, its printer off) has accepted it. False,
// with the service's reason in error, when it refuses, fails, does not answer within
// timeoutMilliseconds, or stop() turns true while it waits; a job it made by then is
// cancelled. stop may be empty.
bool Submit(const QString& queue, const QString& pdfFile, const QString& title, int timeoutMilliseconds,
            const std::function<bool()>& stop, QString& error);

}  // namespace vek::printservice
