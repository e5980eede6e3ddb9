#include "platform/recordmanager/PgSession.h"

#include "platform/recordmanager/PgStatements.h"
#include "platform/recordmanager/Status.h"

namespace vek::rm {
namespace {

// The names of the set-up's values.
const std::string kCatalogueValue = "catalogue";
const std::string kCountsValue = "counts";
const std::string kAheadValue = "ahead";

}  // namespace

// The session listens for change notices, has the slot function and reads the catalogue; for a
// program's start, the record counts of the files kept for it and what the reads kept answer
// too, once the listen has taken effect (the commit ends the set-up's transaction), so a write
// committed after they are read sends its notice here.
PgConnection::SetUp PgSession::SetUp(const StartFiles& start) {
  if (start.files.empty() && start.reads.empty())
    return {kChannel, std::string(kSlotFunction) + "; " + kReadCatalogue, {{kCatalogueValue, kCatalogueColumn}}};
  return {kChannel,
          "COMMIT; " + ReadCounts(start.files) + "; " + ReadAheadOf(start.reads) + "; " + kSlotFunction + "; " +
              kReadCatalogue,
          {{kCatalogueValue, kCatalogueColumn}, {kCountsValue, kCountsColumn}, {kAheadValue, kAheadColumn}}};
}

PgSession::PgSession(std::unique_ptr<PgConnection> db) : db_(std::move(db)) {
  // A write's look-up that takes over sets up its connection alike.
  db_->SetSuccessorSetUp(SetUp());
  catalogue_.Take(db_->SetUpValue(kCatalogueValue));
}

short PgSession::Make(const std::string& conninfo, std::chrono::milliseconds timeout, Clock::time_point deadline,
                      const StartFiles& start, std::unique_ptr<PgSession>* session, std::string* why) {
  std::unique_ptr<PgConnection> db;
  if (short st = PgConnection::Connect(conninfo, timeout, &db, why, deadline, SetUp(start))) return st;
  session->reset(new PgSession(std::move(db)));
  return status::kOk;
}

std::unique_ptr<PgSession> PgSession::Fresh(Clock::time_point until, std::string* why) const {
  std::unique_ptr<PgConnection> db = db_->Fresh(until, why, SetUp());
  return db ? std::unique_ptr<PgSession>(new PgSession(std::move(db))) : nullptr;
}

std::unique_ptr<PgSession> PgSession::TakeSuccessor(bool* ended) {
  std::unique_ptr<PgConnection> db = db_->TakeSuccessor(ended);
  return db ? std::unique_ptr<PgSession>(new PgSession(std::move(db))) : nullptr;
}

void PgSession::Follow(PgSession* before) {
  if (before) {
    copies_.FollowTables(before->copies_);
  }
  // Only a listening session's counts and reads ahead are kept true by its notices.
  if (db_->listening()) {
    copies_.TakeCounts(TakeCounts(db_->SetUpValue(kCountsValue)));
    copies_.TakeAhead(TakeAhead(db_->SetUpValue(kAheadValue)));
  }
}

void PgSession::Drop() {
  db_.reset();
  Forget();
}

void PgSession::Forget() {
  catalogue_.Clear();
  copies_.Clear();
}

short PgSession::Find(const std::string& name, PgTable* table) { return catalogue_.Find(*db_, name, table); }

bool PgSession::Drain() {
  std::vector<PgConnection::Notice> notices;
  if (!db_->Notices(&notices)) {
    // The notices may be lost with the connection: nothing learnt under it holds now.
    Forget();
    return false;
  }
  for (const PgConnection::Notice& n : notices) {
    // The notice names no file: what is known of every table goes.
    if (n.pid != db_->pid() && n.payload == kCatalogueNotice) Forget();
  }
  copies_.Apply(notices, db_->pid());
  return true;
}

short PgSession::Current() {
  if (PgCopies::Current(db_->asked(), Clock::now())) return status::kOk;
  if (short st = db_->Probe()) {
    Forget();
    return st;
  }
  if (!Drain()) return status::kEngineDown;
  return status::kOk;
}

bool PgSession::Listening() {
  if (db_->listening()) return true;
  return db_->Listen(kChannel, kSlotFunction) == status::kOk;
}

}  // namespace vek::rm
