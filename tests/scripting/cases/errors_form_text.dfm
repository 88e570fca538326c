object Form1: TForm
  Caption = 'broken'
  object Button1: TButton
    Caption 'missing its equals sign'
  end
end
