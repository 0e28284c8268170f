#pragma once

#include "protocol/messages/ServerMessage.h"

#include <array>
#include <map>
#include <type_traits>
#include <utility>

// The two directions behind every `fields(io)`. The form of a field follows from its type:
//
//   numbers and enums   little-endian, as wide as the type      std::string   16-bit count and the bytes
//   bool, Flag          one byte                                std::array    its elements
//   vector, map         32-bit count and the entries            a message     its type byte and its fields
//   any other struct    its fields

namespace simmer {

template <class T>
concept WireNumber = std::is_enum_v<T> || std::is_integral_v<T>;

class MessageWriter {
public:
    explicit MessageWriter(DataBuffer& output) : output_(output) {}

    static constexpr std::uint8_t version() { return kProtocolVersion; }

    void operator()(const auto&... fields) { (write(fields), ...); }
    void since(std::uint8_t, const auto&... fields) { (write(fields), ...); }
    void widenedIn(std::uint8_t, std::uint32_t field) { write(field); }
    void retiredAfter(std::uint8_t, int) {}
    void inCurrentLayout(const auto& field) { write(field); }
    void playerRecord(const Bytes& record) { output_.writeBytes(record); }
    void bundle(const std::vector<ServerMessage>& messages) { writeEach(messages); }

    void mixedList(const auto&... lists)
    {
        output_.writeInt(static_cast<std::uint32_t>((lists.size() + ...)));
        (writeEach(lists), ...);
    }

private:
    void write(const ServerMessage& message);
    void write(const std::string& text) { output_.writeString(text); }
    void write(Flag flag) { output_.writeByte(flag.value ? flag.yes : flag.no); }

    template <class T>
    void write(const T& field)
    {
        if constexpr (!WireNumber<T>)
            writeStruct(field);
        else if constexpr (sizeof(T) == 1)
            output_.writeByte(static_cast<std::uint8_t>(field));
        else if constexpr (sizeof(T) == 2)
            output_.writeWord(field);
        else
            output_.writeInt(static_cast<std::uint32_t>(field));
    }

    template <class T>
    void write(const std::vector<T>& list)
    {
        mixedList(list);
    }

    template <class Key, class Value>
    void write(const std::map<Key, Value>& map)
    {
        mixedList(map);
    }

    template <class T, std::size_t N>
    void write(const std::array<T, N>& elements)
    {
        writeEach(elements);
    }

    template <class First, class Second>
    void write(const std::pair<First, Second>& pair)
    {
        (*this)(pair.first, pair.second);
    }

    template <class T>
    void writeStruct(const T& value)
    {
        if constexpr (Message<T>)
            output_.writeByte(T::kID);
        // fields() serves the reader too and so cannot be const, but nothing here changes what it is given.
        if constexpr (!std::is_empty_v<T>)
            const_cast<T&>(value).fields(*this);
    }

    void writeEach(const auto& entries)
    {
        for (const auto& entry : entries)
            write(entry);
    }

    DataBuffer& output_;
};

class MessageReader {
public:
    enum class Side { Client, Server };

    MessageReader(DataBuffer& input, std::uint8_t version, Side side = Side::Client)
        : input_(input), version_(version), side_(side)
    {}

    std::uint8_t version() const { return version_; }
    /// Whether some field, or some entry that a count promised, lay beyond the end.
    bool wasCutShort() const { return cutShort_; }

    void operator()(auto&&... fields) { (read(fields), ...); }

    /// Fields that earlier versions lack.
    void since(std::uint8_t first, auto&... fields)
    {
        if (version_ >= first)
            (read(fields), ...);
    }

    /// A number that had 16 bits before version `first`.
    void widenedIn(std::uint8_t first, std::uint32_t& field);
    /// Bytes without meaning that versions up to `last` carry here.
    void retiredAfter(std::uint8_t last, int byteCount);

    void inCurrentLayout(auto& field)
    {
        const std::uint8_t outer = std::exchange(version_, kProtocolVersion);
        read(field);
        version_ = outer;
    }

    /// One whole player record, whose header tells its length.
    void playerRecord(Bytes& record);
    void bundle(std::vector<ServerMessage>& messages);

    /// One list on the wire, sorted by type. Entries of other types are dropped.
    template <class... Types>
    void mixedList(std::vector<Types>&... lists)
    {
        std::vector<ServerMessage> entries;
        read(entries);
        for (const ServerMessage& entry : entries)
            ((entry.as<Types>() ? lists.push_back(*entry.as<Types>()) : void()), ...);
    }

    /// The message that comes next, whatever its type.
    std::optional<ServerMessage> readAny();

    /// What follows the type byte of a T. False when it is to be dropped.
    template <Message T>
    bool readBody(T& message)
    {
        if (depth_ == ServerMessage::kDeepestNesting) {
            giveUp();
            return false;
        }
        ++depth_;
        const bool complete = readFields(message);
        --depth_;
        return complete && !tooDeep_;
    }

private:
    void read(std::string& text);
    void read(Flag flag) { flag.value = readNumber<std::uint8_t>() == flag.yes; }
    void read(std::vector<ServerMessage>& list);

    template <class T>
    void read(T& field)
    {
        if constexpr (WireNumber<T>)
            field = readNumber<T>();
        else if (!readEntry(field))
            lacksPart_ = true;
    }

    template <class T>
    void read(std::vector<T>& list)
    {
        readList<T>([&](T& entry) { list.push_back(std::move(entry)); });
    }

    template <class Key, class Value>
    void read(std::map<Key, Value>& map)
    {
        readList<std::pair<Key, Value>>([&](auto& entry) { map[entry.first] = std::move(entry.second); });
    }

    template <class T, std::size_t N>
    void read(std::array<T, N>& elements)
    {
        for (T& element : elements)
            read(element);
    }

    template <class First, class Second>
    void read(std::pair<First, Second>& pair)
    {
        (*this)(pair.first, pair.second);
    }

    template <WireNumber T>
    T readNumber()
    {
        cutShort_ |= input_.bytesLeft() < sizeof(T);
        if constexpr (sizeof(T) == 1)
            return static_cast<T>(input_.readByte());
        else if constexpr (sizeof(T) == 2)
            return input_.readUnsignedWord();
        else
            return static_cast<T>(input_.readUnsignedInt());
    }

    /// Walks a count; `readOne` reads one entry.
    void readCounted(auto readOne)
    {
        auto missing = readNumber<std::uint32_t>();
        input_.repeat(missing, [&] {
            readOne();
            --missing;
        });
        cutShort_ |= missing > 0;
    }

    template <class T>
    void readList(auto keep)
    {
        readCounted([&] {
            const std::size_t start = input_.getPosition();
            T entry{};
            if (readEntry(entry) && input_.getPosition() != start)
                keep(entry);
        });
    }

    /// False when what came next was no T, or one that lacks a message it must carry.
    template <class T>
    bool readEntry(T& entry)
    {
        if constexpr (Message<T>) {
            if (input_.bytesLeft() == 0 || input_.unread().front() != T::kID) {
                readAny();
                return false;
            }
            input_.readByte();
            return readBody(entry);
        } else if constexpr (requires { &T::template fields<MessageReader>; }) {
            return readFields(entry);
        } else {
            read(entry);
            return true;
        }
    }

    template <class T>
    bool readFields(T& value)
    {
        const bool outer = std::exchange(lacksPart_, false);
        if constexpr (!std::is_empty_v<T>)
            value.fields(*this);
        return !std::exchange(lacksPart_, outer);
    }

    void giveUp();

    DataBuffer& input_;
    std::uint8_t version_;
    Side side_;
    int depth_ = 0;
    bool lacksPart_ = false;
    bool tooDeep_ = false;
    bool cutShort_ = false;
};

} // namespace simmer
