// What Rovat's three games share for a player on the page: the win window, the coins, and the way back to the choice
// of character.

export const kWinNext = "Popup Win/Content/Button Next";

/// The coins that the scene's counter shows.
export async function coins(hand) {
  return Number(await hand.read("Coin Displayer/Amount"));
}

/// Waits for the win window and answers the coins that it brought, once the counter has stopped counting.
export async function awaitWin(hand, before) {
  await hand.untilTappable(kWinNext, 60000);
  let shown = await coins(hand);
  await hand.until("the coins to be counted", async () => {
    const now = await coins(hand);
    const settled = now == shown && now != before;
    shown = now;
    return settled;
  }, 10000).catch(() => {});
  return shown - before;
}

/// From the win window home, and on to the choice of character over the hub.
export async function leaveWon(hand) {
  await hand.tap("Content/Button Home");
  await hand.untilTappable("MainMenuManager.buttonPlay");
  await hand.tap("MainMenuManager.buttonPlay");
  await hand.untilTappable("PopupSelectPlayer.buttonCharacterRovat");
}
