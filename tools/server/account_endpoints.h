// The account server: the accounts made and restored by device id, the backup of the levels,
// friends, rankings, and the Facebook link. Each request is a form posted to
// /Lanternfold/<file>; the server has checked its keycode before an endpoint reads it.
//
// The rules that the protocol leaves open:
// - Progress never goes back: level_active is only ever raised, but for the player's choice of the
//   cloud's progress; a level's best is only ever raised.
// - An empty name keeps the name that the account has.
// - A Facebook id belongs to one account at most. It moves off another account only when that one
//   has no progress; a create or an update that names an id held by an account with progress
//   leaves the id where it is (UpdateFacebookInfor.php reports that case).
// - Every request that names an account as index_id (local_index_id for the Facebook choice)
//   makes it active now, before the rankings are read.
#pragma once

#include <span>

#include "endpoint.h"

namespace sugarvane::serving {

std::span<const Endpoint> AccountEndpoints();

}  // namespace sugarvane::serving
