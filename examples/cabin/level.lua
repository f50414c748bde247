-- The captain's cabin. The course on the chart opens the chest, and the key in the chest opens the door.

local code = { 3, 5, 2, 4 } -- fish, palm, star, shell
local dials = { 1, 1, 1, 1 }
local chestOpen, keyTaken, keyChosen = false, false, false

local scene = stage:add()
local back = stage:add("controls.svg", "back")
local view, pocket, show

local function takeKey()
    keyTaken = true
    view:at("key"):remove()
    pocket = stage:add("controls.svg", "pocket")
    pocket:setAlpha(0)
    pocket:tween({ alpha = 1 }, 300)
    pocket:on("press", function()
        keyChosen = not keyChosen
        pocket:gotoAndStop(keyChosen and "chosen" or "idle")
    end)
end

local function turn(index)
    local dial = view:at("dial" .. index)
    dials[index] = dials[index] % dial:frameCount() + 1
    dial:gotoAndStop(dials[index])
    if table.concat(dials) == table.concat(code) then
        chestOpen = true
        root.interAdFun()
        view:after(300, function() show("chest") end)
    end
end

local function tryDoor()
    if not keyChosen then return end
    pocket:remove()
    view:at("door"):gotoAndStop("open")
    for _, name in ipairs({ "door", "toChart", "toChest" }) do view:at(name):on("press", nil) end

    root.options:setVisible(false)
    root.scoreFunc()
    root.incFunc()
    stage:after(900, function() root.showScreen("escapepage") end)
end

-- A view is made anew each time, and then put into the state that the variables call for.
function show(name)
    if view then view:remove() end
    view = scene:addView("cabin.svg", name)
    back:setVisible(name ~= "cabin")

    for index, frame in ipairs(dials) do view:at("dial" .. index):gotoAndStop(frame) end
    if chestOpen then view:at("lid"):gotoAndStop("open") end
    if keyTaken then view:at("key"):remove() end

    if name == "cabin" then
        view:at("toChart"):on("press", function() show("chart") end)
        view:at("toChest"):on("press", function() show("chest") end)
        view:at("door"):on("press", tryDoor)
    elseif name == "chest" and not chestOpen then
        for index in ipairs(dials) do
            view:at("dial" .. index):on("press", function()
                if not chestOpen then turn(index) end
            end)
        end
    elseif name == "chest" and not keyTaken then
        view:at("key"):on("press", takeKey)
    end
end

back:on("press", function() show("cabin") end)
show("cabin")
