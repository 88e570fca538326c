object Form1: TForm1
  Left = 120
  Top = 80
  BorderStyle = bsDialog
  Caption = 'Form from '#39'text'#39
  ClientHeight = 240
  ClientWidth = 320
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Name = 'MS Sans Serif'
  Font.Style = [fsBold]
  OldCreateOrder = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 300
    Height = 60
    Caption = ''
    TabOrder = 0
    object Label1: TLabel
      Left = 4
      Top = 4
      Width = 120
      Height = 13
      Caption = 'Name:' +
        ' here'
      Font.Color = clRed
      OnDblClick = Label1DblClick
    end
    object Edit1: TEdit
      Left = 4
      Top = 24
      Width = $78
      Height = 21
      Align = alTop
      Text = 'typed'
    end
  end
  object ListBox1: TListBox
    Left = 8
    Top = 72
    ItemIndex = 1
    Items.Strings = (
      'one'
      'two'
      'three')
    OnClick = ListClicked
  end
  object CheckBox1: TCheckBox
    Left = 200
    Top = 72
    Caption = 'Check'
    Checked = True
    Enabled = 1
  end
  object SpeedButton1: TSpeedButton
    Left = 200
    Top = 100
    object Inner1: TLabel
      Caption = 'never made'
    end
  end
  object Button1: TButton
    Left = 200
    Top = 200
    Caption = 'OK'
    Default = True
    ModalResult = mrOk
    Width = 'wide'
    OnClick = Button1Click
  end
  object Button2: TButton
    Caption = 'Other'
    OnClick = Nowhere
    OnDblClick = TwoParams
  end
  object Timer1: TTimer
    Interval = 250
    Enabled = False
    OnTimer = Button1Click
  end
end
