#pragma once

#include <string>
#include <utility>

#include "Vek/IntPtr.h"

namespace VekMVC {

/// An id with a body that is borrowed for one delivery. The id's owner says what the body is: an integer
/// (see `Vek::IntToPtr`), a pointer to an object, or null.
class Notification {
public:
    explicit Notification(int name = 0, const void* body = nullptr, std::string type = {})
        : m_Name(name), m_Body(body), m_Type(std::move(type)) {}

    int getName() const { return m_Name; }
    const void* getBody() const { return m_Body; }
    const std::string& getType() const { return m_Type; }

    template <class T>
    const T* getBodyAs() const {
        return static_cast<const T*>(m_Body);
    }

    void setBody(const void* body) { m_Body = body; }
    void setType(std::string type) { m_Type = std::move(type); }

    std::string toString() const { return "notification " + std::to_string(m_Name) + " '" + m_Type + "'"; }

private:
    int m_Name;
    const void* m_Body;
    std::string m_Type;
};

}  // namespace VekMVC
