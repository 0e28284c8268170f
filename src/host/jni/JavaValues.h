#pragma once

#include "host/Host.h"

#include <jni.h>

/// Values on their way into and out of Java. Texts travel as UTF-16, because what JNI calls UTF-8 is not: it has its
/// own forms for zero and for emoji, and aborts on malformed bytes. What is malformed becomes U+FFFD in both
/// directions.
namespace simmer::java {

/// Each gives one new local reference, or null with an exception pending.
jstring newString(JNIEnv* env, std::string_view text);
jbyteArray newBytes(JNIEnv* env, ByteView bytes);
jobjectArray newStrings(JNIEnv* env, const TextList& texts);

/// Null reads as empty.
std::string toText(JNIEnv* env, jstring string);
TextList toTexts(JNIEnv* env, jobjectArray strings);
/// Null reads as nothing.
std::optional<Bytes> toBytes(JNIEnv* env, jbyteArray array);

} // namespace simmer::java
