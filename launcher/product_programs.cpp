#include "launcher/product_programs.h"

namespace lib {

const std::vector<std::string> &product_program_names()
{
    static const std::vector<std::string> names = {
        "deskora", "Tarvic2.0", "sheetlynx", "docweave", "billsieve", "pagegleam", "setuplint",
        "python", "python3", "java",
    };
    return names;
}

} // namespace lib
