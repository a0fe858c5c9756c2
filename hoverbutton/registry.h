// The library's self-registration, as a control registry of this process (nothing is registered with
// the system): registering enters the ProgID "Lumbra.MyButton" with its class id and class object,
// unregistering removes it, the class-object look-up gives the factory of a registered class id, and
// the library may be unloaded when no control is alive. The four functions keep the names and results
// of a self-registering control library (0 for success, 1 for "no", negative codes for errors).
#pragma once

#include "hoverbutton/button_host.h"
#include "hoverbutton/identity.h"
#include "hoverbutton/lumbra_api.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace lumbra {

class MyButton;

inline constexpr std::int32_t kOk = 0;
inline constexpr std::int32_t kFalse = 1;
inline constexpr std::int32_t kPointerError = static_cast<std::int32_t>(0x80004003u);
inline constexpr std::int32_t kClassNotAvailable = static_cast<std::int32_t>(0x80040111u);

// The class object: makes controls of its class for a host window.
class LUMBRA_API ClassFactory {
public:
    virtual ~ClassFactory();
    virtual Guid classId() const = 0;
    virtual std::unique_ptr<MyButton> createInstance(ButtonHost& host) const = 0;
};

// The class id registered under the ProgID (any letter case); null when none is.
LUMBRA_API std::optional<Guid> classIdFromProgId(std::string_view progId);

} // namespace lumbra

extern "C" {
LUMBRA_API std::int32_t DllRegisterServer();
LUMBRA_API std::int32_t DllUnregisterServer();
// The class object of a registered class id into *factory (null and CLASS_E_CLASSNOTAVAILABLE for
// any other id).
LUMBRA_API std::int32_t DllGetClassObject(const lumbra::Guid* classId, const lumbra::ClassFactory** factory);
// S_OK when no control of the library is alive, S_FALSE otherwise.
LUMBRA_API std::int32_t DllCanUnloadNow();
}
