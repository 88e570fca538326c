object MenuForm: TForm
  Caption = 'Menus'
  Menu = MainMenu1
  PopupMenu = Popup1
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object Open1: TMenuItem
        Caption = '&Open...'
        ShortCut = 16463
        OnClick = ItemClick
      end
      object N1: TMenuItem
        Caption = '-'
      end
      object Exit1: TMenuItem
        Caption = 'E&xit'
        Hint = 'Leave'
        OnClick = ItemClick
      end
    end
    object View1: TMenuItem
      Caption = '&View'
      GroupIndex = 2
      object Small1: TMenuItem
        Caption = 'Small'
        RadioItem = True
        GroupIndex = 1
        Checked = True
      end
      object Large1: TMenuItem
        Caption = 'Large'
        RadioItem = True
        GroupIndex = 1
      end
    end
  end
  object Popup1: TPopupMenu
    AutoPopup = False
    object Copy1: TMenuItem
      Caption = 'Copy'
      ShortCut = 8238
    end
  end
end
