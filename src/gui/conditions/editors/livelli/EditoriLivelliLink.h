#pragma once

namespace zef {

// Registers the level, link, point-box and "Nati stanchi" windows with the condition opener.
void RegistraEditoriLivelliLink();

}  // namespace zef
