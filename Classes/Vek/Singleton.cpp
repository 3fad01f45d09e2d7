#include "Vek/Singleton.h"

namespace Vek {

void SingletonRleaser::Release() {
    // A destructor that asks for a released singleton brings it back; it then joins the end of this queue.
    while (!m_Pending.empty()) {
        const ReleaseFunction release = m_Pending.front();
        m_Pending.pop_front();
        release();
    }
}

SingletonRleaser& getSingletonRleaser() {
    static SingletonRleaser releaser;
    return releaser;
}

}  // namespace Vek
