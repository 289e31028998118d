#pragma once

#include <expat.h>

#include <string>
#include <string_view>

namespace sheetlynx {

// Appends text with the predefined entities and character references
// decoded and line ends normalised (in an attribute value also tabs and
// line feeds, to spaces); false on a reference it does not know.
bool AppendXmlDecoded(std::string &out, std::string_view text, bool attribute);

// A thin expat driver: subclasses get start/end/text callbacks with local
// element names (after the first ":") and decoded attributes.
class XmlReader
{
public:
    virtual ~XmlReader() = default;

    // Parses the whole buffer; false on malformed markup or after Stop().
    bool Parse(std::string_view xml);

    // The same for a buffer that a full parser already found well-formed
    // (the pre-validated worksheets): a light tokenizer that knows only the
    // predefined entities, several times faster than expat. It falls back to
    // Parse for documents with a DTD or an encoding other than UTF-8. Safe
    // on any input, but only exact on well-formed ones.
    bool ParseWellFormed(std::string_view xml);

    // Parse in pieces, for a part that need not be held whole: Begin, Feed
    // each piece in order, then Finish, which gives what Parse gives on the
    // whole. CurrentTag gives nothing meanwhile.
    bool Begin();
    void Feed(std::string_view piece);
    bool Finish();

protected:
    virtual void Start(std::string_view name, const XML_Char **attributes) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text) {}

    // Ends the parse; Parse then returns false unless stoppedOk is true.
    void Stop(bool stoppedOk);

    // The bytes of the start tag being reported, as written.
    std::string_view CurrentTag() const;

    // The value of the attribute with this local name, or null.
    static const char *Attribute(const XML_Char **attributes, std::string_view localName);

private:
    static void XMLCALL OnStart(void *self, const XML_Char *name, const XML_Char **attributes);
    static void XMLCALL OnEnd(void *self, const XML_Char *name);
    static void XMLCALL OnText(void *self, const XML_Char *text, int length);

    XML_Parser m_parser = nullptr;
    std::string_view m_buffer;
    std::string_view m_tag;  // the tokenizer's current start tag
    bool m_stopped = false;
    bool m_stoppedOk = false;
    bool m_fed = false;  // every piece so far parsed
};

} // namespace sheetlynx
