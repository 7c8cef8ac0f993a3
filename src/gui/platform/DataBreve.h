#pragma once
// The short date the program writes into its files and printouts, whatever the machine's locale.
#include <QDate>
#include <string>

namespace zef {

// "29/12/26": the Italian short form, as the bank files carry it.
std::string DataBreve(const QDate& d);

}  // namespace zef
