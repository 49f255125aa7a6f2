/*
 * Converts between MessagePack bytes and a MessageList. Decoding unpacks the whole value under
 * size limits first, then walks the object tree and checks each kind before reading it, copying
 * labels and texts out. Problems with the data, the library's own exceptions included, leave as a
 * MessageTableError that says which part was wrong. Encoding writes the same layout back, so its
 * output can be decoded again within the limits.
 */
#include "frame/MessageTable.h"

#include <limits>

#include <msgpack.hpp>

namespace {

// Far above what a menu table holds, low enough that a damaged size cannot
// make the reader reserve much memory.
constexpr std::size_t kMaxElements = 1u << 16;
// 4,194,304 bytes, applied separately to a string, a binary and an extension value.
constexpr std::size_t kMaxBytes = 1u << 22;
constexpr std::size_t kMaxDepth = 32;

// The names carry their article because they end a sentence, as in "expected an array, found a
// map".
const char* KindName(msgpack::type::object_type type)
{
    switch (type) {
    case msgpack::type::NIL: return "nil";
    case msgpack::type::BOOLEAN: return "a boolean";
    case msgpack::type::POSITIVE_INTEGER:
    case msgpack::type::NEGATIVE_INTEGER: return "an integer";
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64: return "a float";
    case msgpack::type::STR: return "a string";
    case msgpack::type::BIN: return "binary data";
    case msgpack::type::ARRAY: return "an array";
    case msgpack::type::MAP: return "a map";
    case msgpack::type::EXT: return "an extension value";
    }
    return "an unknown value";
}

[[noreturn]] void Fail(const std::string& what) { throw MessageTableError(what); }

// A record (the table or a message) must be an array; nil is refused the way
// the format's reader refuses a nil record.
const msgpack::object_array& Record(const msgpack::object& o, const std::string& where)
{
    if (o.type == msgpack::type::NIL) Fail(where + ": typecode is null, struct not supported");
    if (o.type != msgpack::type::ARRAY) Fail(where + ": expected an array, found " + KindName(o.type));
    return o.via.array;
}

// Reads by position and tolerates short records: [5, "OK"] gives label 5 with text, [5] gives
// label 5 without text, and [] gives label 0 without text. A third element is never looked at. The
// index only serves the error text.
MessageData ReadMessage(const msgpack::object& o, std::size_t index)
{
    const std::string where = "message " + std::to_string(index);
    const msgpack::object_array& a = Record(o, where);
    MessageData m;
    if (a.size >= 1) {
        const msgpack::object& label = a.ptr[0];
        // The library keeps non-negative integers in u64 and negative ones in i64, so each side
        // has its own bound, tested before narrowing. 2147483647 and -2147483648 pass; 2147483648
        // fails instead of wrapping to a negative label.
        if (label.type == msgpack::type::POSITIVE_INTEGER) {
            if (label.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                Fail(where + ": the label " + std::to_string(label.via.u64) + " does not fit in 32 bits");
            m.Label = static_cast<std::int32_t>(label.via.u64);
        } else if (label.type == msgpack::type::NEGATIVE_INTEGER) {
            if (label.via.i64 < std::numeric_limits<std::int32_t>::min())
                Fail(where + ": the label " + std::to_string(label.via.i64) + " does not fit in 32 bits");
            m.Label = static_cast<std::int32_t>(label.via.i64);
        } else {
            Fail(where + ": the label must be an integer, found " + KindName(label.type));
        }
    }
    if (a.size >= 2) {
        const msgpack::object& text = a.ptr[1];
        // Built from pointer and size, as a MessagePack string has no terminating zero and may
        // contain zero bytes.
        if (text.type == msgpack::type::STR)
            m.Value = std::string(text.via.str.ptr, text.via.str.size);
        else if (text.type != msgpack::type::NIL)
            Fail(where + ": the text must be a string or nil, found " + KindName(text.type));
    }
    return m;
}

}  // namespace

MessageList DecodeMessageList(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) Fail("the table is empty");
    // Owns the memory of the unpacked objects, so it is declared outside the try block and must
    // outlive every reference taken below.
    msgpack::object_handle handle;
    // The order of the handlers matters: depth_size_overflow is a kind of size_overflow, and both
    // are kinds of std::exception, so a broader handler placed earlier would hide the more exact
    // message.
    try {
        std::size_t offset = 0;
        handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset, nullptr, nullptr,
                                 msgpack::unpack_limit(kMaxElements, kMaxElements, kMaxBytes, kMaxBytes, kMaxBytes, kMaxDepth));
    } catch (const msgpack::insufficient_bytes&) {
        Fail("the table is cut short");
    } catch (const msgpack::depth_size_overflow&) {
        Fail("the table nests deeper than the reader's limit");
    } catch (const msgpack::size_overflow& e) {
        Fail(std::string("the table is beyond the reader's limits (") + e.what() + ")");
    } catch (const std::exception& e) {
        Fail(std::string("the table is not MessagePack data (") + e.what() + ")");
    }
    const msgpack::object_array& table = Record(handle.get(), "the table");
    MessageList list;
    // An empty outer array or a nil list gives no list at all, which MessageManager::IsLoad
    // reports as not loaded. An empty inner array gives a list with no messages, which counts as
    // loaded.
    if (table.size == 0) return list;
    const msgpack::object& messages = table.ptr[0];
    if (messages.type == msgpack::type::NIL) return list;
    if (messages.type != msgpack::type::ARRAY)
        Fail(std::string("the messages must be an array or nil, found ") + KindName(messages.type));
    std::vector<MessageData> out;
    out.reserve(messages.via.array.size);
    // Messages keep the order of the file; nothing is sorted here. One unreadable message raises
    // out of the loop and fails the whole table.
    for (std::uint32_t i = 0; i < messages.via.array.size; ++i) out.push_back(ReadMessage(messages.via.array.ptr[i], i));
    list.Messages = std::move(out);
    return list;
}

// A single message with label 5 and text "OK" becomes the bytes 91 91 92 05 A2 4F 4B: outer array,
// list, message, label, then the string. Without a list the result is 91 C0. Messages are written
// in the order given, so the caller supplies them sorted.
std::vector<std::uint8_t> EncodeMessageList(const MessageList& list)
{
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(1);
    if (!list.Messages) {
        packer.pack_nil();
    } else {
        packer.pack_array(static_cast<std::uint32_t>(list.Messages->size()));
        for (const MessageData& m : *list.Messages) {
            packer.pack_array(2);
            packer.pack_int32(m.Label);
            if (m.Value)
                packer.pack(*m.Value);
            else
                packer.pack_nil();
        }
    }
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    // Copied because the buffer frees its memory on return.
    return std::vector<std::uint8_t>(data, data + buffer.size());
}
