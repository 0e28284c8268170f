/*
 * Copies texts, byte arrays and lists between C++ and Java. Texts are repaired before they are
 * converted, because the conversions used are the unchecked ones, which rely on well-formed input.
 * Lists are built on the single-text functions and release each element's reference as they go, so
 * their length does not use up local references.
 */
#include "host/jni/JavaValues.h"

#include "base/Text.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace simmer::java {

namespace {

constexpr jchar kReplacement = 0xFFFD;

bool isLeadSurrogate(jchar unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isTrailSurrogate(jchar unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// A lead followed by a trail is skipped as a pair; any other surrogate is replaced by itself. So
// D83D DE00 stays, while D83D 0041 becomes FFFD 0041.
void replaceLoneSurrogates(std::vector<jchar>& units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLeadSurrogate(units[i]) && i + 1 < units.size() && isTrailSurrogate(units[i + 1]))
            ++i;
        else if (isLeadSurrogate(units[i]) || isTrailSurrogate(units[i]))
            units[i] = kReplacement;
    }
}

} // namespace

jstring newString(JNIEnv* env, std::string_view text)
{
    // Must come before the conversion, which does not check its input.
    const std::string valid = validUtf8(text);
    // Never more units than bytes; the spare one gives an empty text an address.
    std::vector<jchar> units(valid.size() + 1);
    const jchar* end = utf8::unchecked::utf8to16(valid.begin(), valid.end(), units.data());
    return env->NewString(units.data(), static_cast<jsize>(end - units.data()));
}

jbyteArray newBytes(JNIEnv* env, ByteView bytes)
{
    const auto size = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(size);
    // A null array means that an exception is pending, so no further call may be made on it.
    if (array && size > 0)
        env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

jobjectArray newStrings(JNIEnv* env, const TextList& texts)
{
    const auto size = static_cast<jsize>(texts.size());
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array = stringClass ? env->NewObjectArray(size, stringClass, nullptr) : nullptr;
    // The array no longer needs this reference to its element class.
    env->DeleteLocalRef(stringClass);
    for (jsize i = 0; array && i < size; ++i) {
        jstring element = newString(env, texts[i]);
        // The exception from the failed text stays pending for the caller, and the half-filled
        // array is given up.
        if (!element) {
            env->DeleteLocalRef(array);
            return nullptr;
        }
        env->SetObjectArrayElement(array, i, element);
        env->DeleteLocalRef(element);
    }
    return array;
}

std::string toText(JNIEnv* env, jstring string)
{
    std::vector<jchar> units(string ? env->GetStringLength(string) : 0);
    // Copies the units into our own buffer, so there is nothing to release afterwards.
    if (!units.empty())
        env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), units.data());
    replaceLoneSurrogates(units);
    std::string text;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

TextList toTexts(JNIEnv* env, jobjectArray strings)
{
    TextList texts;
    const jsize size = strings ? env->GetArrayLength(strings) : 0;
    for (jsize i = 0; i < size; ++i) {
        jobject element = env->GetObjectArrayElement(strings, i);
        // A null element becomes an empty text, which keeps the positions of the others.
        texts.push_back(toText(env, static_cast<jstring>(element)));
        env->DeleteLocalRef(element);
    }
    return texts;
}

std::optional<Bytes> toBytes(JNIEnv* env, jbyteArray array)
{
    // Null and an array of length 0 stay distinct: nothing against empty bytes.
    if (!array)
        return std::nullopt;
    Bytes bytes(env->GetArrayLength(array));
    if (!bytes.empty())
        env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

} // namespace simmer::java
