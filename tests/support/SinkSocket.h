#pragma once
// What the tests' local servers (the SMTP and FTP sinks) share: a listening socket on
// 127.0.0.1 at a free port, CR LF lines in and out, and the loop that takes one client at a
// time until it is told to stop.
#include <QByteArray>
#include <atomic>
#include <functional>

namespace vek::test::sink {

// A listening socket on 127.0.0.1 at a free port, which goes to port.
int Listen(int& port);
void Send(int client, const QByteArray& line);
// One CR LF line from the client, or false when it has gone (or kept silent for 30 s).
bool ReadLine(int client, QByteArray& buffer, QByteArray& line);
// Accepts clients on the listener one after the other, talks to each and closes it, until
// stop is set (checked every 100 ms).
void Serve(int listener, const std::atomic<bool>& stop, const std::function<void(int client)>& talk);

}  // namespace vek::test::sink
