// The friends popup: the player's friends, the players the server recommends, and the friend
// requests that wait for an answer, in three tabs over one scrolling list.
//
// A recommended player whom the player adds waits in a queue until the send button sends all
// the queued requests at once. A waiting request that the player accepts leaves the list at
// once, whether or not the answer reaches the server. On the friends tab the player may also
// type another player's account id and send that player a request.
//
// The account client's replies reach the open popup through its signals: new friends call
// `UpdateFriendsList`, and the answer to a request by id `SetTextResult`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace sugarvane {

struct PlayerBasicInfor;

struct Catalog;
class Button;
class InputField;
class ScrollView;
class Text;

enum class TabType { FRIEND = 0, RECOMMEND = 1, WAIT_ACCEPT = 2 };

/// The account id that the player typed, when it is one: digits only (blanks around them are
/// forgiven), a positive 32-bit number.
std::optional<int> ReadAccountId(std::string_view typed);

class FriendsListController final : public Component {
public:
    /// The list's visible size with the add-by-id group under it, and without.
    static constexpr Vec2 kViewportWithGroup{567, 447};
    static constexpr Vec2 kViewportAlone{567, 578};

    /// The message of a request by id shows this long.
    static constexpr float kResultSeconds = 2;

    /// The tab buttons, in `TabType` order.
    std::array<Handle<Button>, 3> arrObjListTab;

    /// The cell templates: a friend, a recommended player, a waiting request, and a player
    /// chosen at random as company for a player without friends.
    std::array<std::string, 4> arrprefUnit;

    /// Each tab's cells, in `TabType` order.
    std::array<Handle<Object>, 3> arrListContent;

    /// The tab shown first: the recommendations until the player has a few friends.
    int m_iDefaultShow = 1;

    Handle<ScrollView> pScroll;
    Handle<Object> rectViewPort;  ///< The list's well; its top edge stays put.
    Handle<Object> objGroupAddFriends;
    Handle<InputField> inputFID;
    Handle<Text> txResultAddFriends;
    Handle<Button> btnSend;  ///< Sends the queued requests; grey while none is queued.
    Handle<Text> txEmpty;    ///< Says so when the tab that is shown has nobody in it.

    void OnStart() override;
    void OnEnable() override;

    void ResetValue();
    void InitDataFriendsList();
    void InitDataRecommendsList();
    void InitDataWaitAcceptsList();

    /// The counts in the tabs' labels, and the send button.
    void UpdateNotifNum();

    void OnClickBtn_Tab(int iIndexClicked);
    void OnClickBtn_Close_FriendsList();

    /// A friend was added: the friends tab anew.
    void UpdateFriendsList();

    void SendRequestAndReload();
    void OnClickBtn_AddFriendByID();

    /// Shows the server's answer to a request by id, for `kResultSeconds`.
    void SetTextResult(std::string strText);

private:
    void ShowTab(int tab);
    void ShowEmptyNote();
    Object* Content(TabType tab) const;
    template <class Cell>
    void FillCells(TabType tab, const std::vector<PlayerBasicInfor>& players);
    Routine IEClearTextNotif();

    int shownTab_ = 0;
};

/// The popup's template under `path`, and its cells' templates.
void AddFriendsListTemplates(Catalog& catalog, std::string_view path);

}  // namespace sugarvane
