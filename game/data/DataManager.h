#pragma once
// PLACEHOLDER until the record store lands: a lazily made single instance, no file.
#include <memory>

namespace DataManagement {

template <class T>
class DataManager {
public:
    static T& Data() {
        if (!instance_) instance_ = std::make_unique<T>();
        return *instance_;
    }
    static void Clear() { instance_ = std::make_unique<T>(); }
    static void Save() {}

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace DataManagement
