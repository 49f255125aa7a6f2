#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// The file format of a message table: one MessagePack value, an array whose
// element 0 is the list of messages (nil for none); each message is an array
// of its label (any integer that fits in signed 32 bits) and its text (a
// string, or nil for none). Further elements are skipped; missing ones keep
// their defaults (label 0, no text, no list). Messages are stored in
// ascending order of their labels compared as signed numbers, each label
// once, so that lookups can search them.
//
// This header and MessageTable.cpp need only the standard library and
// msgpack-cxx, so the table generator of the build shares them.

// One message.
struct MessageData {
    std::int32_t Label = 0;
    std::optional<std::string> Value;

    friend bool operator==(const MessageData&, const MessageData&) = default;
};

// One table.
struct MessageList {
    std::optional<std::vector<MessageData>> Messages;
};

// A table that cannot be read; the message says where and why.
class MessageTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a table. Raises MessageTableError for anything that is not a table
// of this format (wrong kinds, a label beyond 32 bits, truncated bytes, sizes
// beyond the reader's limits). Bytes after the value are ignored.
MessageList DecodeMessageList(std::span<const std::uint8_t> bytes);

// Whether the messages are in ascending signed order with no label twice
// (the order lookups need).
inline bool IsSortedTable(const std::vector<MessageData>& messages)
{
    for (std::size_t i = 1; i < messages.size(); ++i)
        if (!(messages[i - 1].Label < messages[i].Label)) return false;
    return true;
}

// Writes a table: an array of one element, each message an array of two, the
// label in its shortest integer form, the text as a string (nil for none).
std::vector<std::uint8_t> EncodeMessageList(const MessageList& list);
