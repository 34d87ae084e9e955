local burner, flask, note = level:find("burner"), level:find("flask"), level:find("note")

local function finish()
  shell.options:setVisible(false)
  shell.scoreFunc8()
  local x, y = flask:position()
  flask:setPosition(x, y - 40)
  level:after(400, shell.showLevelScore)
end

burner:onPress(function()
  if burner:frame() > 1 then return end
  burner:gotoLabel("lit")
  note:setText("Warming")
  flask:after(2000, function()
    flask:gotoFrame(2)
    note:setText("Ready")
    flask:onClick(finish)
    shell.interAdFun()
  end)
end)
