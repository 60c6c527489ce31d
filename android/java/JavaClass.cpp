// Class table and method lookup by name and argument types.
#include "android/java/JavaClass.h"

#include <map>
#include <utility>

#include "android/java/JavaException.h"
#include "android/java/JavaVM.h"

namespace Android {

namespace {

// Keeps loaded classes in a table keyed by name and resolves static calls and fields against the
// vectors each class holds. DefineClass and DefineInterface store a new object; FindClass and
// Lookup hand out shared pointers, so a class replaced in or cleared from the table lives on for
// whoever holds it. CallStatic and DeclaresInterfaceMethod share Find, which reads the methods
// without a lock, so methods must be added before other threads call. Separate locks cover the
// table, the fields and the call log, and no function here holds two at once.
std::mutex& TableMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::string, std::shared_ptr<JavaClass>>& Table() {
    static std::map<std::string, std::shared_ptr<JavaClass>> table;
    return table;
}

std::shared_ptr<JavaClass> Define(std::string name, bool isInterface) {
    auto defined = std::make_shared<JavaClass>(name, isInterface);
    std::lock_guard<std::mutex> lock(TableMutex());
    Table()[std::move(name)] = defined;
    return defined;
}

}  // namespace

JavaClass::JavaClass(std::string name, bool isInterface) : name(std::move(name)), isInterface(isInterface) {}

JavaClass& JavaClass::AddStaticMethod(std::string methodName, const std::string& signature, JavaMethodBody body) {
    methods.push_back(Method{std::move(methodName), ParseMethodSignature(signature), std::move(body), true});
    return *this;
}

JavaClass& JavaClass::AddInterfaceMethod(std::string methodName, const std::string& signature) {
    // The null body is never run: CallStatic looks for static methods only, and
    // DeclaresInterfaceMethod asks only whether a match exists.
    methods.push_back(Method{std::move(methodName), ParseMethodSignature(signature), nullptr, false});
    return *this;
}

JavaClass& JavaClass::AddStaticField(std::string fieldName, std::string descriptor, JavaValue value) {
    std::lock_guard<std::mutex> lock(fieldsMutex);
    fields.push_back(Field{std::move(fieldName), std::move(descriptor), std::move(value)});
    return *this;
}

JavaValue JavaClass::GetStaticField(const std::string& fieldName, const std::string& descriptor) const {
    JavaVM::RequireAttachedThread();
    std::lock_guard<std::mutex> lock(fieldsMutex);
    for (const Field& field : fields) {
        // The value is copied out while the lock is held, so a SetStaticField on another thread
        // cannot change it midway.
        if (field.name == fieldName && field.descriptor == descriptor) return field.value;
    }
    ThrowNoSuchField(fieldName, descriptor);
}

void JavaClass::SetStaticField(const std::string& fieldName, JavaValue value) {
    std::lock_guard<std::mutex> lock(fieldsMutex);
    for (Field& field : fields) {
        // The caller gives no descriptor, so the first field declared under this name takes the
        // value and keeps its declared descriptor. The error below prints "?" in the descriptor's
        // place.
        if (field.name == fieldName) {
            field.value = std::move(value);
            return;
        }
    }
    ThrowNoSuchField(fieldName, "?");
}

void JavaClass::ThrowNoSuchField(const std::string& fieldName, const std::string& descriptor) const {
    throw JavaException(NoSuchFieldError, "no \"" + descriptor + "\" field \"" + fieldName + "\" in class \"" +
                                              ClassDescriptor(name) + "\" or its superclasses");
}

// The result points into the methods vector, so it holds only until another method is added. Null
// means that no declaration matched, and the callers decide whether that is an error.
const JavaClass::Method* JavaClass::Find(const std::string& methodName, const JavaArgs& args,
                                         const std::string* returnType, bool wantStatic) const {
    for (const Method& method : methods) {
        if (method.isStatic != wantStatic || method.name != methodName) continue;
        if (method.signature.parameters.size() != args.size()) continue;
        // A null returnType skips this test, which is how DeclaresInterfaceMethod matches on name
        // and arguments alone. With (I)Z and (I)V declared in that order, a call with one int
        // asking for V passes over the first here and gets the second.
        if (returnType && method.signature.returnType != *returnType) continue;
        bool accepts = true;
        for (std::size_t i = 0; i < args.size() && accepts; ++i) {
            accepts = IsAssignable(args[i], method.signature.parameters[i]);
        }
        if (accepts) return &method;
    }
    return nullptr;
}

JavaValue JavaClass::CallStatic(const std::string& methodName, const JavaArgs& args,
                                const std::string& returnType) const {
    JavaVM::RequireAttachedThread();
    const Method* method = Find(methodName, args, &returnType, true);
    if (!method) {
        throw JavaException(NoSuchMethodError, "no static method \"" + ClassDescriptor(name) + "." + methodName +
                                                   SignatureOf(args, returnType) + "\"");
    }
    {
        // Logged before the body runs, so a call whose body throws is still recorded. The lock
        // ends with this block, which lets the body call this class again or read Calls() without
        // deadlock.
        std::lock_guard<std::mutex> lock(callsMutex);
        calls.push_back(JavaCall{methodName, args});
    }
    // A static method declared with an empty body answers with a default JavaValue; calling an
    // empty std::function would throw std::bad_function_call instead.
    if (!method->body) return JavaValue();
    return method->body(args);
}

bool JavaClass::DeclaresInterfaceMethod(const std::string& methodName, const JavaArgs& args) const {
    return Find(methodName, args, nullptr, false) != nullptr;
}

std::vector<JavaCall> JavaClass::Calls() const {
    std::lock_guard<std::mutex> lock(callsMutex);
    return calls;
}

std::vector<JavaCall> JavaClass::Calls(const std::string& methodName) const {
    std::lock_guard<std::mutex> lock(callsMutex);
    std::vector<JavaCall> matching;
    for (const JavaCall& call : calls) {
        if (call.method == methodName) matching.push_back(call);
    }
    return matching;
}

void JavaClass::ClearCalls() {
    std::lock_guard<std::mutex> lock(callsMutex);
    calls.clear();
}

std::shared_ptr<JavaClass> JavaClassLoader::DefineClass(std::string name) { return Define(std::move(name), false); }

std::shared_ptr<JavaClass> JavaClassLoader::DefineInterface(std::string name) { return Define(std::move(name), true); }

std::shared_ptr<JavaClass> JavaClassLoader::FindClass(const std::string& name) {
    JavaVM::RequireAttachedThread();
    auto found = Lookup(name);
    if (!found) throw JavaException(ClassNotFoundException, name);
    return found;
}

std::shared_ptr<JavaClass> JavaClassLoader::Lookup(const std::string& name) {
    std::lock_guard<std::mutex> lock(TableMutex());
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void JavaClassLoader::ResetForTests() {
    std::lock_guard<std::mutex> lock(TableMutex());
    Table().clear();
}

}  // namespace Android
