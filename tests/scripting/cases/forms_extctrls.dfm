object Layout: TForm
  Caption = 'Layout'
  ClientWidth = 300
  ClientHeight = 200
  object Top1: TPanel
    Align = alTop
    Height = 30
  end
  object Top2: TPanel
    Left = 50
    Top = 150
    Width = 10
    Height = 20
    Align = alTop
  end
  object Side: TPanel
    Align = alLeft
    Width = 80
    object Rule: TBevel
      Left = 4
      Top = 4
      Width = 72
      Height = 2
      Shape = bsTopLine
      Style = bsRaised
    end
  end
  object Split: TSplitter
    Width = 3
    MinSize = 40
    Beveled = True
  end
  object Choice: TRadioGroup
    Align = alClient
    Caption = 'Pick one'
    Columns = 2
    ItemIndex = 2
    Items.Strings = (
      'red'
      'green'
      'blue')
    OnClick = Picked
  end
  object Card: TPage
    Visible = False
    Caption = 'hidden page'
  end
end
