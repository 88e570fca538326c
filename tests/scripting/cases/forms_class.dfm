object MainForm1: TMainForm
  Caption = 'from text'
  OnCreate = FormCreate
  object Title: TLabel
    Caption = 'Title'
  end
  object Go: TButton
    Top = 20
    Caption = 'Go'
    OnClick = GoClick
  end
end
