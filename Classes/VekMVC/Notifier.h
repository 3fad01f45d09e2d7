#pragma once

#include <string>

namespace VekMVC {

/// An actor that belongs to a core: one model, view and controller that share a key.
class Notifier {
public:
    virtual ~Notifier() = default;

    void initializeNotifier(const std::string& key) { m_MultitonKey = key; }
    const std::string& getMultitonKey() const { return m_MultitonKey; }

private:
    std::string m_MultitonKey;
};

}  // namespace VekMVC
