/*
 * Carries out each host call as a static Java method, looked up afresh by class, name and
 * signature. A `StaticMethod` opens a frame for local references, finds the method, converts the
 * arguments, calls it and converts the result, then closes the frame. Exceptions are cleared
 * before other JNI work goes on, since most JNI functions must not be called while one is pending.
 */
#include "host/jni/JniHost.h"

#include "host/jni/JavaValues.h"

namespace simmer {

namespace {

/// Room for a class, the longest argument list and a result.
constexpr jint kLocalReferences = 16;

/// One method, looked up. Every local reference made while this lives goes with it.
class StaticMethod {
public:
    StaticMethod(JavaVM* machine, const HostMethod& method)
    {
        // The game runs on a thread of the host's, so a thread that Java does not know has no host.
        JNIEnv* env = nullptr;
        // On a thread that Java does not know, all members stay null: the method does not exist
        // and no frame is closed.
        if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK)
            return;
        if (env->PushLocalFrame(kLocalReferences) == JNI_OK) {
            // Set only once the frame is open, so that the destructor closes no frame but its own.
            env_ = env;
            class_ = env->FindClass(std::string(method.classPath).c_str());
        }
        if (class_)
            id_ =
                env->GetStaticMethodID(class_, std::string(method.name).c_str(), std::string(method.signature).c_str());
        // A failed frame or lookup leaves an exception pending, which would upset the next JNI
        // call. A missing method is an expected outcome, so it is not printed.
        if (!id_)
            env->ExceptionClear();
    }

    ~StaticMethod()
    {
        if (env_)
            env_->PopLocalFrame(nullptr);
    }

    // A copy would close the same frame a second time.
    StaticMethod(const StaticMethod&) = delete;
    StaticMethod& operator=(const StaticMethod&) = delete;

    bool exists() const { return id_ != nullptr; }

    /// `fallback` also tells the type of the result.
    HostValue call(HostArguments arguments, const HostValue& fallback) const
    {
        std::vector<jvalue> values;
        for (const HostValue& argument : arguments) {
            values.push_back(std::visit([this](const auto& value) { return toJava(value); }, argument));
            // Checked after every argument, because making a Java string or array can fail, and
            // the next conversion must not start with that exception pending.
            if (threw())
                return fallback;
        }
        HostValue result = invoke(values.data(), fallback);
        return threw() ? fallback : result;
    }

private:
    jvalue toJava(std::monostate) const { return {}; }
    jvalue toJava(bool value) const { return {.z = value}; }
    jvalue toJava(std::int32_t value) const { return {.i = value}; }
    jvalue toJava(float value) const { return {.f = value}; }
    jvalue toJava(const std::string& text) const { return {.l = java::newString(env_, text)}; }
    jvalue toJava(const Bytes& bytes) const { return {.l = java::newBytes(env_, bytes)}; }
    jvalue toJava(const TextList& texts) const { return {.l = java::newStrings(env_, texts)}; }

    // Only the type held by `resultType` counts, not its value: an `std::int32_t` of 0 selects the
    // call for int. What is none of the four types tested is called as void and gives a default
    // value.
    HostValue invoke(const jvalue* values, const HostValue& resultType) const
    {
        if (std::holds_alternative<bool>(resultType))
            return env_->CallStaticBooleanMethodA(class_, id_, values) != JNI_FALSE;
        if (std::holds_alternative<std::int32_t>(resultType))
            return env_->CallStaticIntMethodA(class_, id_, values);
        if (std::holds_alternative<float>(resultType))
            return env_->CallStaticFloatMethodA(class_, id_, values);
        if (std::holds_alternative<std::string>(resultType)) {
            const auto text = static_cast<jstring>(env_->CallStaticObjectMethodA(class_, id_, values));
            // After an exception the returned reference must not be read; `call` then swaps the
            // empty text for the fallback.
            return env_->ExceptionCheck() ? std::string() : java::toText(env_, text);
        }
        env_->CallStaticVoidMethodA(class_, id_, values);
        return {};
    }

    // Asking also prints and clears the exception, so a second question gives false.
    bool threw() const
    {
        if (!env_->ExceptionCheck())
            return false;
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        return true;
    }

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jmethodID id_ = nullptr;
};

} // namespace

JniHost::JniHost(JavaVM* machine) : machine_(machine)
{
    install(this);
}

bool JniHost::has(const HostMethod& method)
{
    return StaticMethod(machine_, method).exists();
}

std::optional<HostValue> JniHost::call(const HostMethod& method, HostArguments arguments)
{
    // Has to live until the result is converted, as its frame holds the references. The result
    // itself is a C++ value and outlasts it.
    const StaticMethod target(machine_, method);
    // Nothing means that there is no such method; one that throws gives the empty result instead.
    if (!target.exists())
        return std::nullopt;
    return target.call(arguments, method.emptyResult());
}

} // namespace simmer
