#pragma once

/// How the mini-games go back to the hub.
namespace rq::HubReturn {

/// Makes the hub open the character choice when it is next created; the hub clears it.
inline bool openPopupSelectPlayer = false;

/// Loads the hub behind the default curtain.
void ToMainMenu();
/// The same, and the hub then opens the character choice.
void ToCharacterChoice();

}  // namespace rq::HubReturn
