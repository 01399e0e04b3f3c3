#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace testsupport {

// Ends the test program with a failure when what runs in its scope does not
// return in time. A step that hangs the interface thread (an endless loop in
// the event handling) cannot be stopped from that thread, so a second thread
// watches it; a hang then fails the test run at once instead of holding the
// whole suite until its timeout.
class LimiteDeTiempo
{
public:
    LimiteDeTiempo(std::chrono::seconds limite, const char *paso)
        : m_vigilante([this, limite, paso] {
              std::unique_lock<std::mutex> cerrojo(m_cerrojo);
              if (!m_aviso.wait_for(cerrojo, limite, [this] { return m_terminado; })) {
                  std::fprintf(stderr, "FAIL!  : '%s' no ha vuelto en %lld s: la interfaz esta colgada\n", paso,
                               static_cast<long long>(limite.count()));
                  std::fflush(stderr);
                  std::_Exit(EXIT_FAILURE);
              }
          })
    {
    }

    ~LimiteDeTiempo()
    {
        {
            std::lock_guard<std::mutex> cerrojo(m_cerrojo);
            m_terminado = true;
        }
        m_aviso.notify_one();
        m_vigilante.join();
    }

    LimiteDeTiempo(const LimiteDeTiempo &) = delete;
    LimiteDeTiempo &operator=(const LimiteDeTiempo &) = delete;

private:
    std::mutex m_cerrojo;
    std::condition_variable m_aviso;
    bool m_terminado = false;
    std::thread m_vigilante; // last: starts once the rest is ready
};

} // namespace testsupport
