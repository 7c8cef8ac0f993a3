#pragma once
// The end of a development run, whichever way it leaves, a throw included: a run left marked as
// running would lock every command but the stop for good.
namespace zef {

struct Stato;

// Held for the length of a run. Its end clears the running mark, unlocks the menus, the forecast
// and the toolbar and tells the windows; a run cut short by a throw is marked as stopped
// (CalcoloAnnullato 1), so that its system is not offered as done.
class FineSviluppo {
 public:
  explicit FineSviluppo(Stato& s);
  ~FineSviluppo();
  FineSviluppo(const FineSviluppo&) = delete;
  FineSviluppo& operator=(const FineSviluppo&) = delete;

 private:
  Stato& s_;
  const int eccezioni_;
};

}  // namespace zef
