// The process's control registry and the library's four self-registration functions.
#include "hoverbutton/registry.h"

#include "hoverbutton/my_button.h"

#include <mutex>
#include <string>
#include <vector>

namespace lumbra {

// Keeps a process-wide list that ties a ProgID and a class id to a class object, and hands that
// object out on request. DllRegisterServer adds the entry, the two look-ups search for it and
// DllUnregisterServer removes it, each holding registryLock. A look-up therefore finds nothing
// until registration has run. The list borrows its factory pointer from a static object, so
// removing an entry does not destroy the factory.
ClassFactory::~ClassFactory() = default;

namespace {

class MyButtonFactory final : public ClassFactory {
public:
    // The parse result is dereferenced directly, so kClsidMyButton has to stay a text that
    // parseGuid accepts.
    Guid classId() const override { return *parseGuid(kClsidMyButton); }
    std::unique_ptr<MyButton> createInstance(ButtonHost& host) const override {
        return std::make_unique<MyButton>(host);
    }
};

struct Entry {
    std::string progId;
    Guid classId;
    const ClassFactory* factory;
};

// Registration may come from any thread that loads the library; look-ups copy under the lock.
std::mutex registryLock;
// Callers hold registryLock while they use the returned reference, since the vector has no
// protection of its own.
std::vector<Entry>& entries() {
    static std::vector<Entry> registered;
    return registered;
}

const MyButtonFactory& myButtonFactory() {
    static const MyButtonFactory factory;
    return factory;
}

} // namespace

std::optional<Guid> classIdFromProgId(std::string_view progId) {
    const std::lock_guard lock(registryLock);
    for (const Entry& entry : entries())
        if (sameLetters(entry.progId, progId)) return entry.classId;
    return std::nullopt;
}

} // namespace lumbra

using namespace lumbra;

std::int32_t DllRegisterServer() {
    const std::lock_guard lock(registryLock);
    const Guid classId = myButtonFactory().classId();
    for (const Entry& entry : entries())
        if (entry.classId == classId) return kOk; // registering twice changes nothing
    entries().push_back({std::string(kProgId), classId, &myButtonFactory()});
    return kOk;
}

std::int32_t DllUnregisterServer() {
    const std::lock_guard lock(registryLock);
    const Guid classId = myButtonFactory().classId();
    // When the class is not registered this erases nothing, and the call still reports kOk.
    std::erase_if(entries(), [&](const Entry& entry) { return entry.classId == classId; });
    return kOk;
}

std::int32_t DllGetClassObject(const Guid* classId, const ClassFactory** factory) {
    if (factory == nullptr) return kPointerError;
    *factory = nullptr;
    // Tested after *factory is cleared, so a null class id also leaves the caller with a null
    // factory.
    if (classId == nullptr) return kPointerError;
    const std::lock_guard lock(registryLock);
    for (const Entry& entry : entries()) {
        if (entry.classId == *classId) {
            *factory = entry.factory;
            return kOk;
        }
    }
    return kClassNotAvailable;
}

std::int32_t DllCanUnloadNow() {
    return MyButton::instanceCount() == 0 ? kOk : kFalse;
}
