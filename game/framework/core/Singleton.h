#pragma once

#include <concepts>
#include <memory>

namespace Vantor::Core::Runtime {

// A plain object reachable as T::Instance(), made with T's default constructor on the first read and
// kept for the rest of the run.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static_assert(std::default_initializable<T>, "a singleton is made with its default constructor");
        if (!m_instance) {
            m_instance = std::make_unique<T>();
        }
        return *m_instance;
    }

private:
    inline static std::unique_ptr<T> m_instance;
};

}  // namespace Vantor::Core::Runtime
