#pragma once
// The windows of the odd/even and sequence conditions in the condition opener, and the command
// of "Condizioni uno".
namespace zef {

class RegistroComandi;
struct Stato;

// Registers "Sequele1", "CondizSequenze", "CondizTre" and "SequeleDue" in the opener.
void RegistraEditoriSequenze();

}  // namespace zef
