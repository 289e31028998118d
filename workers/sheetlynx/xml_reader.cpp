/*
 * Drives the Start, End and Text callbacks from XML along three routes: Parse runs expat over a
 * whole buffer, Begin, Feed and Finish push pieces into expat, and ParseWellFormed scans UTF-8
 * text by hand, falling back to Parse for input it does not handle. Element names reach the
 * callbacks through LocalName on every route. A callback can call Stop to end the run early; the
 * result given to Stop then replaces the parser's own. While m_parser is set, expat is the source
 * of the current position; when it is null, m_tag is.
 */
#include "workers/sheetlynx/xml_reader.h"

#include "workers/sheetlynx/xml_scan.h"

#include "workers/sheetlynx/text_utf.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

namespace sheetlynx {

bool XmlReader::Parse(std::string_view xml)
{
    m_parser = XML_ParserCreate(nullptr);
    if (!m_parser)
        return false;
    m_stopped = false;
    // Expat reports positions as byte offsets into the input, so CurrentTag can cut the tag text
    // out of this view. The caller's bytes must stay alive for the whole parse.
    m_buffer = xml;
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &XmlReader::OnStart, &XmlReader::OnEnd);
    XML_SetCharacterDataHandler(m_parser, &XmlReader::OnText);
    const bool ok = FeedParser(m_parser, xml);
    XML_ParserFree(m_parser);
    m_parser = nullptr;
    // Stopping makes expat report an aborted parse as an error, so the result given to Stop has to
    // take precedence over ok.
    if (m_stopped)
        return m_stoppedOk;
    return ok;
}

bool XmlReader::Begin()
{
    m_parser = XML_ParserCreate(nullptr);
    if (!m_parser)
        return false;
    m_stopped = false;
    m_fed = true;
    // An empty view makes CurrentTag return nothing in push mode, because the pieces are not kept
    // and offsets would have nothing to index.
    m_buffer = std::string_view();
    XML_SetUserData(m_parser, this);
    XML_SetElementHandler(m_parser, &XmlReader::OnStart, &XmlReader::OnEnd);
    XML_SetCharacterDataHandler(m_parser, &XmlReader::OnText);
    return true;
}

void XmlReader::Feed(std::string_view piece)
{
    // Once a piece has failed or a callback has stopped the parser, m_fed is false and later
    // pieces are dropped without effect; the outcome surfaces only in Finish.
    if (!m_parser || !m_fed || piece.empty())
        return;
    void *buffer = XML_GetBuffer(m_parser, static_cast<int>(piece.size()));
    if (!buffer) {
        m_fed = false;
        return;
    }
    // The bytes are copied into expat's own buffer, so the caller may reuse the piece as soon as
    // Feed returns.
    std::memcpy(buffer, piece.data(), piece.size());
    m_fed = XML_ParseBuffer(m_parser, static_cast<int>(piece.size()), XML_FALSE) == XML_STATUS_OK;
}

bool XmlReader::Finish()
{
    if (!m_parser)
        return false;
    // The empty final call tells expat that the document is complete, which is when an unclosed
    // element is detected. It can be reached only if every piece was accepted.
    const bool ok = m_fed && XML_Parse(m_parser, "", 0, XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(m_parser);
    m_parser = nullptr;
    if (m_stopped)
        return m_stoppedOk;
    return ok;
}

namespace {

bool IsXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

// Appends to out without clearing it, and on a false return leaves there what was decoded before
// the bad reference. Decoded output is not scanned again, so "&amp;lt;" becomes the four
// characters "&lt;".
bool AppendXmlDecoded(std::string &out, std::string_view text, bool attribute)
{
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            const size_t end = text.find(';', i);
            if (end == std::string_view::npos)
                return false;
            const std::string_view name = text.substr(i + 1, end - i - 1);
            if (name == "lt")
                out.push_back('<');
            else if (name == "gt")
                out.push_back('>');
            else if (name == "amp")
                out.push_back('&');
            else if (name == "quot")
                out.push_back('"');
            else if (name == "apos")
                out.push_back('\'');
            else if (name.size() >= 2 && name[0] == '#') {
                uint32_t cp = 0;
                const bool hex = name[1] == 'x';
                // For "&#x41;" the digits start at index 2 and give 4, then 4 * 16 + 1 = 65, the
                // letter A; "&#65;" starts at index 1 and gives the same.
                for (size_t k = hex ? 2 : 1; k < name.size(); ++k) {
                    const char d = name[k];
                    uint32_t v;
                    if (d >= '0' && d <= '9')
                        v = uint32_t(d - '0');
                    else if (hex && d >= 'a' && d <= 'f')
                        v = uint32_t(d - 'a' + 10);
                    else if (hex && d >= 'A' && d <= 'F')
                        v = uint32_t(d - 'A' + 10);
                    else
                        return false;
                    cp = cp * (hex ? 16 : 10) + v;
                    // Checking after every digit also prevents overflow: the largest value carried
                    // over, 0x10FFFF, times 16 plus 15 still fits in 32 bits.
                    if (cp > 0x10FFFF)
                        return false;
                }
                AppendUtf8(out, cp);
            } else {
                return false;
            }
            i = end + 1;
        } else if (c == '\r') {
            // Line ends are normalised as XML requires: "\r\n" counts as one break, giving one
            // newline in text or one space in an attribute.
            out.push_back(attribute ? ' ' : '\n');
            i += (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        } else if (attribute && (c == '\n' || c == '\t')) {
            out.push_back(' ');
            ++i;
        } else {
            // A plain loop: find_first_of tests each byte with a call.
            size_t stop = i + 1;
            if (attribute) {
                while (stop < text.size() && text[stop] != '&' && text[stop] != '\r' && text[stop] != '\n'
                       && text[stop] != '\t')
                    ++stop;
            } else {
                while (stop < text.size() && text[stop] != '&' && text[stop] != '\r')
                    ++stop;
            }
            out.append(text.data() + i, stop - i);
            i = stop;
        }
    }
    return true;
}

bool XmlReader::ParseWellFormed(std::string_view xml)
{
    // A DOCTYPE may declare entities that the hand scan does not know, and input that does not
    // open with '<', such as one with a byte order mark, is also left to expat.
    if (xml.find("<!DOCTYPE") != std::string_view::npos || xml.empty() || xml[0] != '<')
        return Parse(xml);
    if (xml.compare(0, 5, "<?xml") == 0) {
        const size_t end = xml.find("?>");
        const std::string_view declaration = xml.substr(0, end == std::string_view::npos ? xml.size() : end);
        const size_t at = declaration.find("encoding");
        if (at != std::string_view::npos) {
            std::string value;
            const size_t open = declaration.find_first_of("\"'", at);
            if (open != std::string_view::npos) {
                const size_t close = declaration.find(declaration[open], open + 1);
                for (const char c : declaration.substr(open + 1, close == std::string_view::npos ? 0 : close - open - 1))
                    value.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
            }
            // An encoding that is named but unquoted or unterminated leaves value empty, so it
            // goes to expat as well. A declaration without an encoding stays here, as UTF-8 is the
            // XML default.
            if (value != "utf-8" && value != "utf8")
                return Parse(xml);
        }
    }
    m_stopped = false;
    // Attribute names and values, each ended by a NUL, one after the other.
    std::string scratch;
    std::vector<size_t> offsets;
    std::vector<const XML_Char *> attributes;
    std::string text;
    size_t i = 0;
    const size_t n = xml.size();
    while (i < n && !m_stopped) {
        if (xml[i] != '<') {
            const size_t next = xml.find('<', i);
            const size_t stop = next == std::string_view::npos ? n : next;
            text.clear();
            if (!AppendXmlDecoded(text, xml.substr(i, stop - i), false))
                return false;
            // The view points into a buffer that the next text run overwrites, so Text must copy
            // whatever it wants to keep.
            Text(text);
            i = stop;
            continue;
        }
        // Comments and CDATA must be tested before the general '!' case below, since their content
        // may hold a '>' that would end the skip too early.
        if (i + 1 < n && xml[i + 1] == '!' && xml.compare(i, 4, "<!--") == 0) {
            const size_t end = xml.find("-->", i + 4);
            if (end == std::string_view::npos)
                return false;
            i = end + 3;
            continue;
        }
        if (i + 1 < n && xml[i + 1] == '!' && xml.compare(i, 9, "<![CDATA[") == 0) {
            const size_t end = xml.find("]]>", i + 9);
            if (end == std::string_view::npos)
                return false;
            // CDATA content is literal, so it is passed on without entity decoding and as a Text
            // call of its own, separate from the text around it.
            Text(xml.substr(i + 9, end - i - 9));
            i = end + 3;
            continue;
        }
        if (i + 1 < n && (xml[i + 1] == '?' || xml[i + 1] == '!')) {
            const size_t end = xml.find('>', i);
            if (end == std::string_view::npos)
                return false;
            i = end + 1;
            continue;
        }
        const bool closing = i + 1 < n && xml[i + 1] == '/';
        size_t j = i + (closing ? 2 : 1);
        const size_t nameStart = j;
        // Stopping at '/' as well lets "<a/>" yield the name "a" and leaves the slash for the
        // attribute loop to recognise as self-closing.
        while (j < n && !IsXmlSpace(xml[j]) && xml[j] != '>' && xml[j] != '/')
            ++j;
        if (j == nameStart || j >= n)
            return false;
        const std::string_view name = LocalName(xml.substr(nameStart, j - nameStart));
        if (closing) {
            const size_t end = xml.find('>', j);
            if (end == std::string_view::npos)
                return false;
            // No stack of open elements is kept, so matching start and end tags is a precondition
            // on the input.
            End(name);
            i = end + 1;
            continue;
        }
        scratch.clear();
        offsets.clear();
        bool selfClosing = false;
        while (true) {
            while (j < n && IsXmlSpace(xml[j]))
                ++j;
            if (j >= n)
                return false;
            if (xml[j] == '>') {
                ++j;
                break;
            }
            if (xml[j] == '/') {
                if (j + 1 >= n || xml[j + 1] != '>')
                    return false;
                selfClosing = true;
                j += 2;
                break;
            }
            const size_t attributeStart = j;
            while (j < n && xml[j] != '=' && !IsXmlSpace(xml[j]) && xml[j] != '>')
                ++j;
            const std::string_view attributeName = xml.substr(attributeStart, j - attributeStart);
            while (j < n && IsXmlSpace(xml[j]))
                ++j;
            if (j >= n || xml[j] != '=')
                return false;
            ++j;
            while (j < n && IsXmlSpace(xml[j]))
                ++j;
            if (j >= n || (xml[j] != '"' && xml[j] != '\''))
                return false;
            const char quote = xml[j++];
            // Searching for the same quote that opened the value allows the other kind inside it.
            const size_t valueEnd = xml.find(quote, j);
            if (valueEnd == std::string_view::npos)
                return false;
            // Offsets are stored instead of pointers because scratch may reallocate as it grows.
            // For r="A1" s="2" they are 0, 2, 5 and 7.
            offsets.push_back(scratch.size());
            scratch.append(attributeName);
            scratch.push_back('\0');
            offsets.push_back(scratch.size());
            if (!AppendXmlDecoded(scratch, xml.substr(j, valueEnd - j), true))
                return false;
            scratch.push_back('\0');
            j = valueEnd + 1;
        }
        // Only now is scratch final, so pointers can be taken. The result has expat's layout, name
        // and value alternating with a null at the end, so Start and Attribute work the same on
        // both routes. The pointers last only until the next start tag.
        attributes.clear();
        for (const size_t offset : offsets)
            attributes.push_back(scratch.data() + offset);
        attributes.push_back(nullptr);
        // Set before Start so that CurrentTag works inside it; j is already past the '>', so the
        // view covers the tag with both brackets.
        m_tag = xml.substr(i, j - i);
        Start(name, attributes.data());
        // Start may have called Stop, after which no further callback is made.
        if (selfClosing && !m_stopped)
            End(name);
        i = j;
    }
    return m_stopped ? m_stoppedOk : true;
}

std::string_view XmlReader::CurrentTag() const
{
    if (!m_parser)
        return m_tag;
    const XML_Index at = XML_GetCurrentByteIndex(m_parser);
    const int count = XML_GetCurrentByteCount(m_parser);
    // Expat gives a negative index when it has no position. The bounds test also rejects every
    // range in push mode, where m_buffer is empty.
    if (at < 0 || count <= 0 || static_cast<size_t>(at) + static_cast<size_t>(count) > m_buffer.size())
        return std::string_view();
    return m_buffer.substr(static_cast<size_t>(at), static_cast<size_t>(count));
}

void XmlReader::Stop(bool stoppedOk)
{
    // The first call decides the result; later ones are ignored.
    if (m_stopped)
        return;
    m_stopped = true;
    m_stoppedOk = stoppedOk;
    if (m_parser)
        XML_StopParser(m_parser, XML_FALSE);
}

// Returns the value of the first match in document order, or null if there is none. A prefixed
// name matches by its local part, so asking for "id" also finds "r:id".
const char *XmlReader::Attribute(const XML_Char **attributes, std::string_view localName)
{
    for (size_t i = 0; attributes[i]; i += 2) {
        const char *name = attributes[i];
        // Most names carry no prefix; test the whole name before its local part.
        if (name[0] == localName[0] && std::strlen(name) == localName.size()
            && std::memcmp(name, localName.data(), localName.size()) == 0)
            return attributes[i + 1];
        if (std::strchr(name, ':') && LocalName(name) == localName)
            return attributes[i + 1];
    }
    return nullptr;
}

void XMLCALL XmlReader::OnStart(void *self, const XML_Char *name, const XML_Char **attributes)
{
    auto *reader = static_cast<XmlReader *>(self);
    // Expat can still deliver a few callbacks after XML_StopParser, so each of the three handlers
    // checks the flag itself.
    if (!reader->m_stopped)
        reader->Start(LocalName(name), attributes);
}

void XMLCALL XmlReader::OnEnd(void *self, const XML_Char *name)
{
    auto *reader = static_cast<XmlReader *>(self);
    if (!reader->m_stopped)
        reader->End(LocalName(name));
}

void XMLCALL XmlReader::OnText(void *self, const XML_Char *text, int length)
{
    auto *reader = static_cast<XmlReader *>(self);
    // Expat may split one run of text over several calls, so Text has to accumulate pieces until
    // the next tag.
    if (!reader->m_stopped)
        reader->Text(std::string_view(text, static_cast<size_t>(length)));
}

} // namespace sheetlynx
