/*
 * Runs getaddrinfo on a worker thread while the caller waits on a condition variable. LookUpHost
 * joins the entry in lookUps for its name and servers or starts a new one, and Run fills that
 * entry and wakes the waiters. Finished answers are not cached: Run takes the entry out of the map
 * before publishing it, and waiters keep it alive through their shared_ptr.
 */
#include "platform/recordmanager/HostLookUp.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>
#include <sys/socket.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/Workers.h"

namespace vek::rm {
namespace {

// The resolver settings a thread may have set for itself (res_init and _res), carried to the
// look-up's thread so that it asks what the caller would have asked.
struct ResolverSettings {
  // False when the thread never initialised its resolver; Apply then changes nothing and Key is
  // empty.
  bool set = false;
  int servers = 0;
  sockaddr_in addresses[MAXNS] = {};
  int retrans = 0;
  int retry = 0;
  unsigned long options = 0;

  static ResolverSettings OfThisThread() {
    ResolverSettings s;
    if (!(_res.options & RES_INIT)) return s;
    s.set = true;
    s.servers = std::min(_res.nscount, MAXNS);
    for (int i = 0; i < s.servers; ++i) s.addresses[i] = _res.nsaddr_list[i];
    s.retrans = _res.retrans;
    s.retry = _res.retry;
    s.options = _res.options;
    return s;
  }
  void Apply() const {
    if (!set) return;
    // Must come first: it fills _res from the system's configuration, which would overwrite the
    // values set below.
    res_init();
    _res.nscount = servers;
    for (int i = 0; i < servers; ++i) _res.nsaddr_list[i] = addresses[i];
    _res.retrans = retrans;
    _res.retry = retry;
    // Kept as given, not read again from resolv.conf.
    _res.options = options | RES_NORELOAD;
  }
  std::string Key() const {
    std::string key;
    for (int i = 0; set && i < servers; ++i)
      key += std::to_string(addresses[i].sin_addr.s_addr) + ":" + std::to_string(addresses[i].sin_port) + ",";
    return key;
  }
};

// The mutex guards the other fields. Once finished is true, exactly one of addresses and why is
// filled.
struct LookUp {
  std::mutex mutex;
  std::condition_variable done;
  bool finished = false;
  std::vector<std::string> addresses;
  std::string why;
};

// Guards lookUps only, and is never held together with a LookUp's mutex.
std::mutex running;
std::map<std::string, std::shared_ptr<LookUp>> lookUps;  // still running, by name and settings

void Run(std::string name, ResolverSettings settings, std::string key, std::shared_ptr<LookUp> l) {
  settings.Apply();
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // One socket type, or getaddrinfo would list each address once per type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int rc = getaddrinfo(name.c_str(), nullptr, &hints, &found);
  std::vector<std::string> addresses;
  std::string why;
  if (rc != 0) {
    why = "the host name " + name + " cannot be looked up: " + gai_strerror(rc);
  } else {
    for (const addrinfo* a = found; a; a = a->ai_next) {
      char text[NI_MAXHOST];
      if (getnameinfo(a->ai_addr, a->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) != 0) continue;
      if (std::find(addresses.begin(), addresses.end(), text) == addresses.end()) addresses.emplace_back(text);
    }
    freeaddrinfo(found);
    if (addresses.empty()) why = "the host name " + name + " has no address";
  }
  {
    std::lock_guard guard(running);
    // Only this run's own entry is erased. A caller that comes after this starts a new look-up.
    if (const auto it = lookUps.find(key); it != lookUps.end() && it->second == l) lookUps.erase(it);
  }
  std::lock_guard guard(l->mutex);
  l->addresses = std::move(addresses);
  l->why = std::move(why);
  l->finished = true;
  l->done.notify_all();
}

}  // namespace

bool IsHostAddress(const std::string& host) {
  if (host.empty() || host[0] == '/' || host[0] == '@') return true;
  in6_addr v6;
  in_addr v4;
  // inet_pton takes full dotted form only, so "127.1" counts as a name.
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 || inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

std::vector<std::string> LookUpHost(const std::string& name, std::chrono::steady_clock::time_point deadline,
                                    std::string* why) {
  const ResolverSettings settings = ResolverSettings::OfThisThread();
  const std::string key = name + "\n" + settings.Key();
  std::shared_ptr<LookUp> l;
  {
    std::lock_guard guard(running);
    std::shared_ptr<LookUp>& slot = lookUps[key];
    // Null means operator[] has just made the entry, so nobody is looking this name up yet.
    if (!slot) {
      slot = std::make_shared<LookUp>();
      // A look-up that outlives its caller's deadline ends on its own, by the resolver's
      // time; the program's end waits for it (Workers.h).
      StartWorker([name, settings, key, slot] { Run(name, settings, key, slot); });
    }
    l = slot;
  }
  std::unique_lock lock(l->mutex);
  // The predicate covers spurious wake-ups and an answer that came before the wait, even with the
  // deadline past.
  if (!l->done.wait_until(lock, deadline, [&] { return l->finished; })) {
    *why = "the host name " + name + " was not looked up in time";
    return {};
  }
  if (l->addresses.empty()) *why = l->why;
  // A copy, since other waiters may read the same result.
  return l->addresses;
}

}  // namespace vek::rm
