#pragma once
// Work handed to a thread of its own so that its caller can stop waiting at its deadline (a
// call to the print service, the look-up of a host name). Such a thread is never left to run
// while the process ends: the end waits for every one, bounded, so that none touches what the
// end tears down. A worker must end by a deadline of its own; one its caller gave up on is
// told so and ends early.
#include <chrono>
#include <functional>

namespace vek {

// The longest the end of the program waits for its workers: an abandoned print-service call
// ends within the two seconds of its job's cancel, a host's look-up within the resolver's
// time, which the database calls bound by five and a half seconds.
constexpr std::chrono::milliseconds kWorkersEndWait{6000};

// Runs work on a new thread of the program's own.
void StartWorker(std::function<void()> work);
// Waits until every worker started so far has ended, at most for bound: true when none runs.
// The process's end does this with kWorkersEndWait.
bool EndWorkers(std::chrono::milliseconds bound = kWorkersEndWait);
// How many workers run now.
int RunningWorkers();

// One turn of the program's events while a caller on the main thread waits for its worker. The
// frame installs its wait service here, so that such a wait keeps the user's input as every wait
// of a step does; without one, the turn handles everything but the user's input.
void SetWaitTurn(void (*turn)());
void WaitTurn();

}  // namespace vek
